#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "base/geometry.h"

struct SDL_Window;

namespace korvane {

// A window with an OpenGL ES 3 context. Opening one throws GraphicsError when the system has neither to give.
class Window {
 public:
  // Resizable, and as large in those proportions as sits well on the screen.
  static std::shared_ptr<Window> Open(const std::string& title, Vec2 proportions);
  // Seen by nobody, and needing no display.
  static std::shared_ptr<Window> OpenOffscreen(glm::ivec2 pixels);

  // On a high-density screen there are more pixels than the points in which the system measures.
  glm::ivec2 PixelSize() const;
  // The world point for a position in points from the top-left corner.
  Vec2 ToWorld(glm::ivec2 point) const;

  void MakeCurrent() const;
  // Puts what was drawn on the screen, and says whether it is still in the pixels to draw next.
  bool Show() const;
  // Whether what was drawn stays in the pixels to draw next, rather than being lost when it is shown, for as long as
  // the pixels keep their size.
  bool KeepsPixels() const { return keepsPixels; }
  // The size of the pixels drawn into, as the driver has them now. When the window is resized it may change before
  // PixelSize does, and with it the pixels.
  glm::ivec2 SurfaceSize() const;

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  Window();
  void Create(const std::string& title, glm::ivec2 size);

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  bool keepsPixels = false;
  // Its context is GLX's rather than EGL's.
  bool throughGlx = false;
  bool copiesToScreen = false;
  // The size of the drawable when it was last copied to the screen.
  mutable glm::ivec2 copiedSize{0};
};

}  // namespace korvane
