// Preloaded into a program, this closes its standard output when its first picture is on screen. The game is thus
// measured as it ships. A window shows a picture by a swap, or on X by copying it to the screen through GLX, whose
// copy a program asks GLX for.

#include <GL/glx.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <string_view>

namespace {

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void Shown() {
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
  close(nowhere);
}

PFNGLXCOPYSUBBUFFERMESAPROC copyToScreen = nullptr;

void CopyToScreen(Display* display, GLXDrawable drawable, int x, int y, int width, int height) {
  glFinish();
  copyToScreen(display, drawable, x, y, width, height);
  Shown();
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  glFinish();
  Next<decltype(&SDL_GL_SwapWindow)>("SDL_GL_SwapWindow")(window);
  Shown();
}

extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name) {
  const __GLXextFuncPtr found = Next<decltype(&glXGetProcAddressARB)>("glXGetProcAddressARB")(name);
  if (!found || std::string_view(reinterpret_cast<const char*>(name)) != "glXCopySubBufferMESA") return found;
  copyToScreen = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(found);
  return reinterpret_cast<__GLXextFuncPtr>(&CopyToScreen);
}
