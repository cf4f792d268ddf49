#pragma once

#include <cstdint>

namespace korvane {

class Mixer;

// The system's sound output, which renders the mixer from a thread of its own for as long as it lives.
class AudioDevice {
 public:
  explicit AudioDevice(Mixer& mixer);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // False on a machine without sound, where the audio clock only moves through `Mixer::Skip`.
  bool IsOpen() const { return device != 0; }
  // Stops the sound and the audio clock.
  void SetPaused(bool paused);

 private:
  std::uint32_t device = 0;
};

}  // namespace korvane
