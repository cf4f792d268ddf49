/*
 * Drives the real main loop against an offscreen window, using scripted SDL events as input. Each
 * stage of the script is queued by a callback reacting to the one before: first frame, press,
 * pause, release. The callbacks log what they saw, and the test checks that log once the loop has
 * returned.
 */
#include "engine/desktop/main_loop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/desktop/window.h"
#include "engine/engine.h"
#include "support/blank_graphics.h"

namespace korvane {
namespace {

constexpr std::chrono::duration<double> Absence(0.2);

void Push(SDL_Event event) {
  SDL_PushEvent(&event);
}

void PushToWindow(Uint8 what) {
  Push({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

// Presses both buttons, minimises the window for a while without letting go, and closes it once the press is over.
struct Visitor : Application {
  explicit Visitor(Engine& engine) : engine(engine) {}

  void Step() override {
    const Pointer& pointer = engine.pointer;
    if (engine.clock.Frame() == 1) {
      Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 100}});
      Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    }
    if (pointer.Pressed()) {
      seen.push_back(fmt::format("press {:.1f} {:.1f}", pointer.Position().x, pointer.Position().y));
      PushToWindow(SDL_WINDOWEVENT_MINIMIZED);
    }
    // No button-up event is ever pushed, so this release has to come from the minimising itself.
    if (pointer.Released()) {
      seen.push_back("release");
      Push({.type = SDL_QUIT});
    }
  }

  void OnPause(bool paused) override {
    seen.push_back(paused ? "pause" : "resume");
    // Stores a copy, so the readings at pause and at resume can be compared later.
    clocks.push_back(engine.clock);
    if (!paused) return;
    // Step does not run while minimised, so another thread must queue the restore event.
    away = std::jthread([] {
      std::this_thread::sleep_for(Absence);
      PushToWindow(SDL_WINDOWEVENT_RESTORED);
    });
  }

  void OnQuit() override { seen.push_back("quit"); }

  Engine& engine;
  std::vector<std::string> seen;
  std::vector<Clock> clocks;
  std::jthread away;
};

TEST(MainLoop, RunsNoFrameWhileMinimisedButCountsTheTimeAndEndsThePress) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto window = Window::OpenOffscreen({200, 300});
  // The windows of earlier tests may have left events behind.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  BlankGraphics graphics;
  Engine engine({.referenceSize = {100, 100}}, graphics);
  Visitor visitor(engine);
  MainLoop(*window, engine, visitor).Run();

  // Left press (10, 20) in a window 300 high becomes (10 + 0.5, 300 - 20 - 0.5): pixel centre, y
  // upwards. Being fatal, this check also guarantees both clocks exist before they are indexed.
  ASSERT_THAT(visitor.seen, testing::ElementsAre("press 10.5 279.5", "pause", "resume", "release", "quit"));
  EXPECT_EQ(visitor.clocks[1].Frame(), visitor.clocks[0].Frame());
  EXPECT_GE(visitor.clocks[1].RealTime() - visitor.clocks[0].RealTime(), Absence.count());
  EXPECT_EQ(engine.scene.ScreenSize(), glm::ivec2(200, 300));
}

}  // namespace
}  // namespace korvane
