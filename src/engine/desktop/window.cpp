#include "engine/desktop/window.h"

#include <EGL/egl.h>
#include <SDL.h>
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
    {SDL_GL_DEPTH_SIZE, 0},
};

void Require(bool succeeded, std::string_view what) {
  if (!succeeded) throw GraphicsError(fmt::format("{} ({})", what, SDL_GetError()));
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
  // Through EGL a missing driver is an error that can be reported; through GLX it ends the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  std::shared_ptr<Window> opened(new Window);
  // Without a display SDL falls back on drawing for nobody, which is only wanted when it was asked for.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw GraphicsError("no display");
  }
  opened->Create(title, OpeningSize(proportions));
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
  keepsPixels = KeepPixels();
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
  glm::ivec2 size(0);
  eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_WIDTH, &size.x);
  eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_HEIGHT, &size.y);
  return size;
}

void Window::MakeCurrent() const {
  SDL_GL_MakeCurrent(window.get(), context.get());
}

void Window::Show() const {
  MakeCurrent();
  SDL_GL_SwapWindow(window.get());
}

}  // namespace korvane
