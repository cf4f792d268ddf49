#pragma once

#include <stdexcept>

#include "engine/picture.h"

namespace korvane {

class Scene;
class Scene3D;

struct GraphicsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The graphics device. Whatever makes or fills a texture throws GraphicsError when the device refuses.
class Graphics {
 public:
  virtual ~Graphics() = default;

  virtual void Draw(const Scene& scene) = 0;
  virtual void Show() = 0;

  virtual Texture NewTexture(const Bitmap& bitmap) = 0;
  // A texture to copy or render into.
  virtual Texture NewRenderTexture(int width, int height) = 0;
  // The frame that was just drawn, opaque; for routines that awaited EndOfFrame.
  virtual Texture CaptureScreen() = 0;
  // The same, of the size of the screen, but holding only the pixels in that rectangle, and transparent elsewhere.
  virtual Texture CaptureScreenPart(const Rect& pixels) = 0;
  // Scales one texture into another through a linear filter.
  virtual void Copy(const Texture& from, const Texture& to) = 0;
  // Draws the scene through its camera, over transparent black.
  virtual void Render(const Scene3D& scene, const Texture& target) = 0;
  // Gets ready now what the first Render would, which a software driver takes some 20 ms over: for a screen that knows
  // that it will soon show 3D, at a moment when a frame may be late.
  virtual void Prepare3D() {}
  virtual Bitmap Read(const Texture& texture) = 0;
};

}  // namespace korvane
