// The least that a program can do to show the game's window: the yardstick of the start-up benchmark.

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/layout.h"
#include "engine/desktop/window.h"

int main() {
  const auto window = korvane::Window::Open("Bare window", korvane::ReferenceSize);
  glClear(GL_COLOR_BUFFER_BIT);
  window->Show();
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
}
