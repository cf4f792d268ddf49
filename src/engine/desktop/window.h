#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

#include "base/geometry.h"

struct SDL_Window;

namespace korvane {

// How a window puts its frames on the screen.
enum class Showing {
  // Swapped in step with the display. What was drawn is lost, so that each frame is drawn whole.
  Swapping,
  // Copied to the screen, which leaves them in the pixels to draw next. Only a swap gives pixels of a new size.
  Copying,
  // Swapped, with the pixels kept for the next frame by the driver.
  SwappingKept,
};

// What the driver behind a window offers for showing its frames.
struct Driver {
  // Draws on the processor, pixel by pixel, so that drawing only what changed pays.
  bool software = false;
  // Through GLX, with GLX_MESA_copy_sub_buffer.
  bool copies = false;
  // Through EGL, whose surfaces may keep their pixels when swapped.
  bool keepsWhenSwapped = false;
  // The window is an X window, whose size the driver can be made to take under a grab of the server, and then read.
  bool onX = false;
};

// Pixels are kept only where each costs and the size that the driver gives them can be known.
Showing ShowingFor(const Driver& driver);

// A window with an OpenGL ES 3 context. Opening one throws GraphicsError when the system has neither to give.
class Window {
 public:
  // Resizable, and as large in those proportions as sits well on the screen.
  static std::shared_ptr<Window> Open(const std::string& title, Vec2 proportions);
  // Seen by nobody, and needing no display.
  static std::shared_ptr<Window> OpenOffscreen(glm::ivec2 pixels);

  // The size of the pixels that the next frame is drawn into. Where the window keeps its pixels, it is what the
  // driver gave them when they were last shown, and the window's own size follows only once they are shown again.
  glm::ivec2 PixelSize() const;
  // The world point for a position in points from the top-left corner.
  Vec2 ToWorld(glm::ivec2 point) const;

  void MakeCurrent() const;
  // Puts what was drawn on the screen, and says whether it is still in the pixels to draw next.
  bool Show() const;
  // Whether what was drawn stays in the pixels to draw next, rather than being lost when it is shown, for as long as
  // Show says so.
  bool KeepsPixels() const { return offscreen || showing != Showing::Swapping; }
  Showing GetShowing() const { return showing; }

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    ~Video();
  };

  Window();
  void Create(const std::string& title, glm::ivec2 size);
  Driver FindDriver() const;
  // Has the driver take pixels of the window's size now, with nothing else on the screen changing meanwhile.
  void TakePixels() const;
  // As the X server has it.
  glm::ivec2 WindowSize() const;

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  bool offscreen = false;
  Showing showing = Showing::Swapping;
  // Of the pixels drawn into, where the window keeps them and learns their size.
  mutable glm::ivec2 pixels{0};
};

}  // namespace korvane
