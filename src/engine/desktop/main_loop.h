#pragma once

#include <chrono>
#include <optional>

#include "engine/audio_device.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace korvane {

class Application;
class Engine;
class Window;

// Feeds an engine from a window and the wall clock, and connects it to the sound and vibration devices.
class MainLoop {
 public:
  MainLoop(const Window& window, Engine& engine, Application& application);

  // Returns when the window is closed or the process is asked to end.
  void Run();

 private:
  using WallClock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void SetPaused(bool pause);
  void RunFrame();
  void OfferKeyboard() const;
  void SleepUntilNextFrame();
  // The seconds since it was last called.
  double TakeElapsed();

  const Window& window;
  Engine& engine;
  Application& application;
  std::optional<AudioDevice> audio;
  WallClock::time_point counted = WallClock::now();
  WallClock::time_point frameDue = counted;
  bool paused = false;
  bool quitting = false;
};

}  // namespace korvane
