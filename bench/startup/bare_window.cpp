// The least that a program can do to show the game's window and keep it shown: it clears and shows a frame at the
// game's rate, paced as the game paces its own. The yardstick of the start-up and the screens benchmarks. After each
// frame it writes a byte to its standard output, so that whoever launched it can count what it showed.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/layout.h"
#include "engine/desktop/window.h"

namespace {

using WallClock = std::chrono::steady_clock;

constexpr int FrameRate = 60;

}  // namespace

int main() {
  const auto window = korvane::Window::Open("Bare window", korvane::ReferenceSize);
  const auto period = WallClock::duration(std::chrono::seconds(1)) / FrameRate;
  WallClock::time_point frameDue = WallClock::now();
  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return 0;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    window->Show();
    // Nobody may be counting: the start-up benchmark sends the output nowhere after the first picture.
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, ".", 1);
    frameDue = std::max(frameDue + period, WallClock::now());
    std::this_thread::sleep_until(frameDue);
  }
}
