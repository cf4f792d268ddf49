#include "engine/desktop/window.h"

#include <EGL/egl.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <SDL.h>
#include <X11/Xlib.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/graphics.h"

namespace korvane {
namespace {

constexpr float ShareOfScreen = 0.9f;
constexpr glm::ivec2 SmallestSize{120, 250};

constexpr std::pair<SDL_GLattr, int> ContextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    // With a depth buffer, even unused, a software driver gives up its fast way of drawing quads of a plain colour. A
    // 3D view has one of its own, in its texture.
    {SDL_GL_DEPTH_SIZE, 0},
};

void Require(bool succeeded, std::string_view what) {
  if (!succeeded) throw GraphicsError(fmt::format("{} ({})", what, SDL_GetError()));
}

// Through GLX a missing driver shows as an X error, and Xlib's own handler for those ends the process. While one is
// set, errors are left to the calls that failed, which SDL reports.
class XErrorsLeftToCalls {
 public:
  XErrorsLeftToCalls() : previous(XSetErrorHandler([](Display*, XErrorEvent*) { return 0; })) {}
  XErrorsLeftToCalls(const XErrorsLeftToCalls&) = delete;
  ~XErrorsLeftToCalls() { XSetErrorHandler(previous); }

 private:
  XErrorHandler previous;
};

// Whether GLX can copy what was drawn to the screen, rather than swap it there.
bool GlxCopies() {
  Display* display = glXGetCurrentDisplay();
  int screen = 0;
  glXQueryContext(display, glXGetCurrentContext(), GLX_SCREEN, &screen);
  const std::string_view extensions = glXQueryExtensionsString(display, screen);
  return fmt::format(" {} ", extensions).find(" GLX_MESA_copy_sub_buffer ") != std::string::npos;
}

void GlxCopyToScreen(glm::ivec2 size) {
  static const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  copy(glXGetCurrentDisplay(), glXGetCurrentDrawable(), 0, 0, size.x, size.y);
}

// Asks the current surface to keep its pixels when it is shown, which a driver may refuse.
bool KeepPixels() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  EGLint behaviour = 0;
  return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

glm::ivec2 OpeningSize(Vec2 proportions) {
  SDL_Rect screen{};
  Require(SDL_GetDisplayUsableBounds(0, &screen) == 0, "no screen");
  const Vec2 fit = Vec2(screen.w, screen.h) * ShareOfScreen / proportions;
  return glm::round(proportions * std::min(fit.x, fit.y));
}

}  // namespace

Window::Video::Video() {
  Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "no display");
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window() : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {}

std::shared_ptr<Window> Window::Open(const std::string& title, Vec2 proportions) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  std::shared_ptr<Window> opened(new Window);
  // Without a display SDL falls back on drawing for nobody, which is only wanted when it was asked for.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw GraphicsError("no display");
  }
  // SDL goes through GLX on X unless told otherwise. There a software driver shows a frame through shared memory,
  // where through EGL it sends each pixel down the connection to the server.
  try {
    const XErrorsLeftToCalls errors;
    opened->Create(title, OpeningSize(proportions));
  } catch (const GraphicsError&) {
    // An X server without GLX can still be drawn on through EGL, which SDL only takes up again from the start.
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11") ||
        SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
      throw;
    }
    opened.reset();
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    opened.reset(new Window);
    opened->Create(title, OpeningSize(proportions));
  }
  SDL_SetWindowMinimumSize(opened->window.get(), SmallestSize.x, SmallestSize.y);
  // Where there is no vsync this fails, and the frames are paced all the same.
  SDL_GL_SetSwapInterval(1);
  return opened;
}

std::shared_ptr<Window> Window::OpenOffscreen(glm::ivec2 pixels) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing will read the quit event into which SDL turns a signal.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool first = !SDL_WasInit(SDL_INIT_VIDEO);
  std::shared_ptr<Window> opened(new Window);
  opened->Create("", pixels);
  // Its surface is never shown, so that showing it changes nothing.
  opened->keepsPixels = true;
  // Such windows come and go, and a driver that is unloaded in between is slow to return and leaks its tables.
  if (first) Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0, "no driver");
  return opened;
}

void Window::Create(const std::string& title, glm::ivec2 size) {
  for (const auto& [attribute, value] : ContextAttributes) SDL_GL_SetAttribute(attribute, value);
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  Require(window != nullptr, "no window with OpenGL ES 3");
  context.reset(SDL_GL_CreateContext(window.get()));
  Require(context != nullptr, "no OpenGL ES 3");
  // What is copied to the screen stays in the pixels to draw next, which a swap through GLX does not promise.
  throughGlx = glXGetCurrentContext() != nullptr;
  copiesToScreen = throughGlx && GlxCopies();
  copiedSize = SurfaceSize();
  keepsPixels = copiesToScreen || KeepPixels();
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 pixels(0);
  SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
  return glm::max(pixels, 1);
}

Vec2 Window::ToWorld(glm::ivec2 point) const {
  glm::ivec2 points(0);
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  const Vec2 fromTopLeft = (Vec2(point) + 0.5f) / Vec2(glm::max(points, 1));
  return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(PixelSize());
}

glm::ivec2 Window::SurfaceSize() const {
  MakeCurrent();
  if (throughGlx) {
    glm::uvec2 size(0);
    glXQueryDrawable(glXGetCurrentDisplay(), glXGetCurrentDrawable(), GLX_WIDTH, &size.x);
    glXQueryDrawable(glXGetCurrentDisplay(), glXGetCurrentDrawable(), GLX_HEIGHT, &size.y);
    return size;
  }
  glm::ivec2 size(0);
  eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_WIDTH, &size.x);
  eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_HEIGHT, &size.y);
  return size;
}

void Window::MakeCurrent() const {
  SDL_GL_MakeCurrent(window.get(), context.get());
}

bool Window::Show() const {
  MakeCurrent();
  if (!copiesToScreen) {
    SDL_GL_SwapWindow(window.get());
    return keepsPixels;
  }
  const glm::ivec2 size = SurfaceSize();
  if (size == copiedSize) {
    GlxCopyToScreen(size);
    return true;
  }
  // The driver gives pixels of a drawable's new size only once it has been swapped.
  SDL_GL_SwapWindow(window.get());
  copiedSize = size;
  return false;
}

}  // namespace korvane
