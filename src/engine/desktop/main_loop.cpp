/*
 * Drives an engine from SDL events and a steady clock until a quit event arrives. Pending events
 * are handled one at a time, and a frame runs only once the queue is empty, after which the thread
 * sleeps until the next one is due. While paused, the loop blocks on events and runs no frames.
 * Time is taken from a single stopwatch, so each stretch reaches the engine once, either as a
 * frame's elapsed time or as idle time.
 */
#include "engine/desktop/main_loop.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "engine/desktop/window.h"
#include "engine/engine.h"

namespace korvane {
namespace {

// The keys that a text field needs and that do not arrive as text.
std::optional<char32_t> EditingKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) return Keyboard::Backspace;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Keyboard::Enter;
  return std::nullopt;
}

}  // namespace

MainLoop::MainLoop(const Window& window, Engine& engine, Application& application)
    : window(window), engine(engine), application(application) {}

void MainLoop::Run() {
  // The first picture does not wait for devices, which can be slow to open.
  engine.RunFrame(application, TakeElapsed());
  // From here on audio holds a value, which SetPaused and RunFrame rely on when they dereference
  // it unchecked.
  audio.emplace(engine.mixer);
  engine.haptics.OpenDevice();

  while (!quitting) {
    SDL_Event event;
    if (paused ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
      Handle(event);
    } else if (!paused) {
      RunFrame();
      SleepUntilNextFrame();
    }
  }
  // The time since the last frame is handed over before the application hears that it is ending.
  engine.clock.Idle(TakeElapsed());
  engine.Quit(application);
}

// SDL reports the first finger down as the left mouse button, so touch needs nothing of its own.
void MainLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      engine.pointer.ReportDown(window.ToWorld({event.button.x, event.button.y}));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      engine.pointer.ReportUp(window.ToWorld({event.button.x, event.button.y}));
      break;
    case SDL_MOUSEMOTION:
      engine.pointer.ReportMove(window.ToWorld({event.motion.x, event.motion.y}));
      break;
    case SDL_TEXTINPUT:
      engine.keyboard.ReportText(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (const std::optional<char32_t> key = EditingKey(event.key.keysym.sym)) engine.keyboard.ReportKey(*key);
      break;
    case SDL_WINDOWEVENT:
      Handle(event.window);
      break;
    case SDL_QUIT:
      quitting = true;
      break;
    default:
      break;
  }
}

void MainLoop::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine.SetFocus(application, event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetPaused(false);
      break;
    default:
      break;
  }
}

void MainLoop::SetPaused(bool pause) {
  // The exchange stores the new state and yields the old one, so a repeat, such as SHOWN after
  // RESTORED, ends here and the engine hears only of changes.
  if (pause == std::exchange(paused, pause)) return;
  // On resuming, this takes the whole length of the pause out of the stopwatch, which would
  // otherwise land in the next frame's elapsed time.
  engine.clock.Idle(TakeElapsed());
  audio->SetPaused(pause);
  engine.SetPaused(application, pause);
}

void MainLoop::RunFrame() {
  // Handle ignores resize events, so the size is compared here, before the frame that has to fit
  // it.
  if (const glm::ivec2 size = window.PixelSize(); size != engine.scene.ScreenSize()) engine.scene.Resize(size);
  const double elapsed = TakeElapsed();
  if (!audio->IsOpen()) engine.mixer.Skip(elapsed);
  engine.RunFrame(application, elapsed);
  OfferKeyboard();
}

void MainLoop::OfferKeyboard() const {
  const bool wanted = engine.keyboard.IsListening();
  if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

// A late frame moves the beat; making up for it would rush the next ones.
void MainLoop::SleepUntilNextFrame() {
  // The rate must not be zero, since it divides. With a nanosecond clock, 60 gives 16,666,666 ns.
  // If the last due time was 100 ms and it is now 110, the next is about 116.7; if it is already
  // 130, that becomes the due time and the sleep returns at once.
  const auto period = WallClock::duration(std::chrono::seconds(1)) / engine.targetFrameRate;
  frameDue = std::max(frameDue + period, WallClock::now());
  std::this_thread::sleep_until(frameDue);
}

double MainLoop::TakeElapsed() {
  // One clock reading both ends this stretch and starts the next, so no time is lost between
  // calls.
  const WallClock::time_point before = std::exchange(counted, WallClock::now());
  return std::chrono::duration<double>(counted - before).count();
}

}  // namespace korvane
