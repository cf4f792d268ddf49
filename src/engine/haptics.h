#pragma once

#include <functional>
#include <memory>

namespace korvane {

enum class Vibration { Success, Failure, Light, Medium, Heavy, Soft };

// Plays vibration presets on a phone's motor or a controller's.
class Haptics {
 public:
  // Told of every vibration, whether or not there is a motor.
  std::function<void(Vibration)> onPlay;

  Haptics();
  ~Haptics();

  // Takes the system's first device that can rumble, if there is one. Nothing is felt before this.
  void OpenDevice();
  void Play(Vibration vibration);

 private:
  class Motor;
  std::unique_ptr<Motor> motor;
};

}  // namespace korvane
