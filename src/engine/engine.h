#pragma once

#include <cstdint>
#include <string>

#include "base/rng.h"
#include "engine/clock.h"
#include "engine/controls.h"
#include "engine/font.h"
#include "engine/graphics.h"
#include "engine/haptics.h"
#include "engine/keyboard.h"
#include "engine/mixer.h"
#include "engine/pointer.h"
#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace korvane {

// What the engine calls in the program that it runs.
class Application {
 public:
  virtual ~Application() = default;

  virtual void Step() {}
  // After the routines, before drawing.
  virtual void AfterStep() {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
};

struct EngineSetup {
  Vec2 referenceSize{0};
  glm::ivec2 screenSize{0};
  // Empty keeps the preferences in memory.
  std::string storePath;
  // Two letters, such as "fr".
  std::string systemLanguage;
  Resources resources;
  std::uint64_t seed = 0;
  std::int64_t utcSeconds = 0;
};

// Every service of the platform layer, and the frame that ties them together. It touches no device: a window, or a
// test, feeds it input and elapsed time.
class Engine {
 public:
  Engine(EngineSetup setup, Graphics& graphics);

  void RunFrame(Application& application, double elapsed);
  void SetFocus(Application& application, bool focused);
  void SetPaused(Application& application, bool paused);
  void Quit(Application& application);

  const std::string systemLanguage;
  const Resources resources;
  int targetFrameRate = 60;
  Graphics& graphics;
  Clock clock;
  // For visual jitter, which must not disturb the draws of the rules.
  Rng random;
  Preferences preferences;
  Mixer mixer;
  Haptics haptics;
  Pointer pointer;
  Keyboard keyboard;
  Font font;
  Scene scene;
  Scheduler scheduler;

 private:
  PressRouter presses;
};

}  // namespace korvane
