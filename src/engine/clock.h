#pragma once

#include <algorithm>
#include <cstdint>

namespace korvane {

// The time as the application sees it. Whoever runs the frames moves it, so a test can outrun the wall clock.
class Clock {
 public:
  explicit Clock(std::int64_t utcAtStart = 0) : utcAtStart(utcAtStart) {}

  // Frame time: it stands still while the application is paused, and a slow frame does not make it jump.
  float Time() const { return static_cast<float>(time); }
  float Delta() const { return delta; }
  std::uint64_t Frame() const { return frame; }

  // Seconds since the start, pauses included.
  double RealTime() const { return realTime; }
  std::int64_t UtcSeconds() const { return utcAtStart + static_cast<std::int64_t>(realTime); }

  void BeginFrame(double elapsed) {
    Idle(elapsed);
    delta = static_cast<float>(std::min(elapsed, MaxDelta));
    time += delta;
    ++frame;
  }

  // Time that passed without frames.
  void Idle(double elapsed) { realTime += elapsed; }

 private:
  static constexpr double MaxDelta = 0.1;

  std::int64_t utcAtStart;
  double realTime = 0;
  double time = 0;
  float delta = 0;
  std::uint64_t frame = 0;
};

}  // namespace korvane
