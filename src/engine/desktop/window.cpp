#include "engine/desktop/window.h"

#include <EGL/egl.h>
#include <GL/glx.h>
#include <GL/glxext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include <array>
#include <cstdint>
#include <optional>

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

// Whether a list of extensions, parted by spaces, holds one.
bool Lists(std::string_view extensions, std::string_view name) {
  return fmt::format(" {} ", extensions).find(fmt::format(" {} ", name)) != std::string::npos;
}

void GlxCopyToScreen(glm::ivec2 size) {
  static const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  copy(glXGetCurrentDisplay(), glXGetCurrentDrawable(), 0, 0, size.x, size.y);
}

// Of the current GLX context.
Driver GlxDriver() {
  Display* display = glXGetCurrentDisplay();
  int screen = 0;
  glXQueryContext(display, glXGetCurrentContext(), GLX_SCREEN, &screen);
  const std::string_view extensions = glXQueryExtensionsString(display, screen);
  Driver driver{.copies = Lists(extensions, "GLX_MESA_copy_sub_buffer")};
  // A driver that cannot tell is not Mesa's, and draws on a GPU.
  if (Lists(extensions, "GLX_MESA_query_renderer")) {
    static const auto query = reinterpret_cast<PFNGLXQUERYCURRENTRENDERERINTEGERMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXQueryCurrentRendererIntegerMESA")));
    unsigned accelerated = 1;
    driver.software = query(GLX_RENDERER_ACCELERATED_MESA, &accelerated) && !accelerated;
  }
  return driver;
}

// Of the current EGL surface.
Driver EglDriver() {
  const EGLDisplay display = eglGetCurrentDisplay();
  Driver driver;
  if (Lists(eglQueryString(display, EGL_EXTENSIONS), "EGL_MESA_query_driver")) {
    const auto name = reinterpret_cast<const char* (*)(EGLDisplay)>(eglGetProcAddress("eglGetDisplayDriverName"));
    const char* driverName = name(display);
    // Mesa's, on a display or a device of its own.
    driver.software = driverName && std::string_view(driverName).find("swrast") != std::string_view::npos;
  }
  EGLint id = 0;
  EGLint found = 0;
  EGLConfig config{};
  eglQueryContext(display, eglGetCurrentContext(), EGL_CONFIG_ID, &id);
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  EGLint surfaces = 0;
  driver.keepsWhenSwapped = eglChooseConfig(display, wanted, &config, 1, &found) && found == 1 &&
                            eglGetConfigAttrib(display, config, EGL_SURFACE_TYPE, &surfaces) &&
                            (surfaces & EGL_SWAP_BEHAVIOR_PRESERVED_BIT) != 0;
  return driver;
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

std::optional<SDL_SysWMinfo> SystemWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return std::nullopt;
  return info;
}

Display* DisplayOf(SDL_Window* window) {
  return SystemWindow(window)->info.x11.display;
}

// While it lives, the X server serves only this connection: the window keeps its size, and what the driver asks of
// the server is answered as it is asked.
class ServerHeld {
 public:
  explicit ServerHeld(Display* display) : display(display) { XGrabServer(display); }
  ServerHeld(const ServerHeld&) = delete;
  ~ServerHeld() {
    XUngrabServer(display);
    XFlush(display);
  }

 private:
  Display* display;
};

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
  opened->offscreen = true;
  opened->Create("", pixels);
  // Such windows come and go, and a driver that is unloaded in between is slow to return and leaks its tables.
  if (first) Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0, "no driver");
  return opened;
}

Showing ShowingFor(const Driver& driver) {
  // A GPU draws the whole frame for little, where drawing it in parts would cost the processor the comparing.
  if (!driver.software || !driver.onX) return Showing::Swapping;
  // What is copied stays in the pixels to draw next, which a swap through GLX does not promise. A copy is not in step
  // with the display, which a driver that draws on the processor is not either.
  if (driver.copies) return Showing::Copying;
  return driver.keepsWhenSwapped ? Showing::SwappingKept : Showing::Swapping;
}

void Window::Create(const std::string& title, glm::ivec2 size) {
  for (const auto& [attribute, value] : ContextAttributes) SDL_GL_SetAttribute(attribute, value);
  window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  Require(window != nullptr, "no window with OpenGL ES 3");
  context.reset(SDL_GL_CreateContext(window.get()));
  Require(context != nullptr, "no OpenGL ES 3");
  if (offscreen) return;
  showing = ShowingFor(FindDriver());
  if (showing == Showing::SwappingKept && !KeepPixels()) showing = Showing::Swapping;
  if (showing != Showing::Swapping) {
    const ServerHeld held(DisplayOf(window.get()));
    TakePixels();
  }
}

Driver Window::FindDriver() const {
  Driver driver = glXGetCurrentContext() ? GlxDriver() : EglDriver();
  const std::optional<SDL_SysWMinfo> system = SystemWindow(window.get());
  driver.onX = system && system->subsystem == SDL_SYSWM_X11;
  return driver;
}

// The driver takes the pixels' size when it first draws or reads after a swap, from the server. A pixel read then
// changes nothing, and the size read next is the same while the server is held.
void Window::TakePixels() const {
  std::array<std::uint8_t, 4> pixel{};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  pixels = WindowSize();
}

glm::ivec2 Window::WindowSize() const {
  const SDL_SysWMinfo system = *SystemWindow(window.get());
  XWindowAttributes attributes{};
  XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes);
  return {attributes.width, attributes.height};
}

glm::ivec2 Window::PixelSize() const {
  if (!offscreen && showing != Showing::Swapping) return pixels;
  glm::ivec2 size(0);
  SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

Vec2 Window::ToWorld(glm::ivec2 point) const {
  glm::ivec2 points(0);
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  const Vec2 fromTopLeft = (Vec2(point) + 0.5f) / Vec2(glm::max(points, 1));
  return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Vec2(PixelSize());
}

void Window::MakeCurrent() const {
  SDL_GL_MakeCurrent(window.get(), context.get());
}

bool Window::Show() const {
  MakeCurrent();
  // Never shown, it loses nothing.
  if (offscreen) return true;
  switch (showing) {
    case Showing::Swapping:
      SDL_GL_SwapWindow(window.get());
      return false;
    case Showing::Copying: {
      GlxCopyToScreen(pixels);
      if (WindowSize() == pixels) return true;
      // The swap shows again what was just copied, and lets the driver take pixels of the window's new size.
      const ServerHeld held(DisplayOf(window.get()));
      SDL_GL_SwapWindow(window.get());
      TakePixels();
      return false;
    }
    case Showing::SwappingKept: {
      const glm::ivec2 shown = pixels;
      const ServerHeld held(DisplayOf(window.get()));
      SDL_GL_SwapWindow(window.get());
      TakePixels();
      return pixels == shown;
    }
  }
  return false;
}

}  // namespace korvane
