/*
 * Loads a switch and a volume from the preferences, and writes and saves both at each change.
 */
#include "audio/volume_setting.h"

#include "base/numbers.h"
#include "engine/preferences.h"

namespace korvane {
namespace {

float InRange(float volume) {
  // NaN becomes 0 before the clamp. Stored, default and new volumes all pass here.
  return std::isnan(volume) ? 0 : Clamp01(volume);
}

}  // namespace

// A missing switch counts as on, a stored value other than 1 as off.
VolumeSetting::VolumeSetting(Preferences& preferences, const char* onKey, const char* volumeKey, float defaultVolume)
    : preferences(preferences),
      onKey(onKey),
      volumeKey(volumeKey),
      on(preferences.GetInt(onKey).value_or(1) == 1),
      volume(InRange(preferences.GetFloat(volumeKey).value_or(defaultVolume))) {}

void VolumeSetting::Set(bool newOn, float newVolume) {
  on = newOn;
  volume = InRange(newVolume);
  preferences.SetInt(onKey, on);
  preferences.SetFloat(volumeKey, volume);
  preferences.Save();
}

}  // namespace korvane
