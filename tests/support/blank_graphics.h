#pragma once

#include "engine/graphics.h"
#include "engine/scene.h"

namespace korvane {

// A graphics device that draws nothing, for the many tests that never look at a pixel.
class BlankGraphics : public Graphics {
 public:
  void Draw(const Scene& scene) override { screen = scene.ScreenSize(); }
  void Show() override {}

  Texture NewTexture(const Bitmap& bitmap) override { return NewRenderTexture(bitmap.width, bitmap.height); }
  Texture NewRenderTexture(int width, int height) override {
    if (refuses) throw GraphicsError("out of memory");
    return std::make_shared<TextureData>(width, height);
  }
  Texture CaptureScreen() override { return NewRenderTexture(screen.x, screen.y); }
  Texture CaptureScreenPart(const Rect&) override { return CaptureScreen(); }
  void Copy(const Texture&, const Texture&) override {}
  void Render(const Scene3D&, const Texture&) override {}
  Bitmap Read(const Texture&) override { throw GraphicsError("this harness was set up without pictures"); }

  // Makes every new texture fail.
  bool refuses = false;

 private:
  glm::ivec2 screen{0};
};

}  // namespace korvane
