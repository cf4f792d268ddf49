// Preloaded into a program, this closes its standard output when its first picture is on screen. The game is thus
// measured as it ships.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  glFinish();
  reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  close(nowhere);
}
