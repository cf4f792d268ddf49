#pragma once

#include <array>

#include "audio/sound.h"
#include "audio/volume_setting.h"
#include "engine/haptics.h"
#include "engine/mixer.h"

namespace korvane {

// Plays the sound effects and the vibrations, as far as the player's options allow.
class Sfx {
 public:
  Sfx(Mixer& mixer, Haptics& haptics, Preferences& preferences);

  void Play(Sound sound);
  void Buzz(Vibration vibration);

  bool On() const { return setting.On(); }
  float Volume() const { return setting.Volume(); }
  void Set(bool on, float volume) { setting.Set(on, volume); }

  bool Vibrates() const { return vibrates; }
  void SetHaptics(bool on);

 private:
  Mixer& mixer;
  Haptics& haptics;
  Preferences& preferences;
  VolumeSetting setting;
  bool vibrates;
  std::array<SharedClip, SoundCount> clips;
};

}  // namespace korvane
