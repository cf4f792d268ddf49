#pragma once

namespace korvane {

class Preferences;

// A switch and a volume in 0..1 that the preference store remembers.
class VolumeSetting {
 public:
  VolumeSetting(Preferences& preferences, const char* onKey, const char* volumeKey, float defaultVolume);

  bool On() const { return on; }
  float Volume() const { return volume; }
  void Set(bool newOn, float newVolume);

 private:
  Preferences& preferences;
  const char* onKey;
  const char* volumeKey;
  bool on;
  float volume;
};

}  // namespace korvane
