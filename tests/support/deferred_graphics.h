#pragma once

#include <map>
#include <vector>

#include "engine/render/renderer.h"

namespace korvane {

// The real renderer in a window that nobody sees. It puts off every drawing until its pixels are asked for, so the
// frames in between cost nothing.
class DeferredGraphics : public Renderer {
 public:
  explicit DeferredGraphics(glm::ivec2 screenSize);

  void Draw(const Scene& scene) override { undrawn = &scene; }
  void Show() override {}
  Texture CaptureScreen() override;
  Texture CaptureScreenPart(const Rect& pixels) override;
  void Copy(const Texture& from, const Texture& to) override;
  void Render(const Scene3D& scene, const Texture& target) override;
  Bitmap Read(const Texture& texture) override;

  // Does now all that was put off.
  void CatchUp();

 private:
  struct View {
    std::vector<Solid> solids;
    Camera camera;
  };

  void RenderViews();

  const Scene* undrawn = nullptr;
  // The latest for each target.
  std::map<Texture, View> unrendered;
};

}  // namespace korvane
