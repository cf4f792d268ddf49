/*
 * Synthesises a clip for every sound at construction, so that playing one later only hands it to
 * the mixer. The sound and vibration settings are checked at each call, so a change counts from
 * the next effect on.
 */
#include "audio/sfx.h"

#include "engine/preferences.h"

namespace korvane {
namespace {

constexpr const char* OnKey = "sound";
constexpr const char* VolumeKey = "volume";
constexpr const char* HapticsKey = "haptics";
constexpr float DefaultVolume = 0.7f;

}  // namespace

Sfx::Sfx(Mixer& mixer, Haptics& haptics, Preferences& preferences)
    : mixer(mixer),
      haptics(haptics),
      preferences(preferences),
      setting(preferences, OnKey, VolumeKey, DefaultVolume),
      vibrates(preferences.GetInt(HapticsKey).value_or(1) == 1) {
  // The clips are indexed by the enum's value, so the sounds must number from 0 without gaps.
  for (int i = 0; i < SoundCount; ++i) clips[i] = std::make_shared<AudioClip>(Synthesise(static_cast<Sound>(i)));
}

void Sfx::Play(Sound sound) {
  if (On()) mixer.PlayOneShot(clips[static_cast<int>(sound)], Volume());
}

void Sfx::Buzz(Vibration vibration) {
  if (vibrates) haptics.Play(vibration);
}

void Sfx::SetHaptics(bool on) {
  vibrates = on;
  preferences.SetInt(HapticsKey, on);
  preferences.Save();
}

}  // namespace korvane
