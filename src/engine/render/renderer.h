#pragma once

#include <memory>
#include <span>

#include "engine/graphics.h"
#include "engine/render/frame_memory.h"
#include "engine/render/painter.h"
#include "engine/scene3d.h"

namespace korvane {

class QuadPass;
class SolidPass;
class Window;

// Graphics through OpenGL ES 3, in a window.
class Renderer : public Graphics {
 public:
  explicit Renderer(std::shared_ptr<const Window> window);
  ~Renderer() override;

  void Draw(const Scene& scene) override;
  void Show() override;
  Texture NewTexture(const Bitmap& bitmap) override;
  Texture NewRenderTexture(int width, int height) override;
  Texture CaptureScreen() override;
  Texture CaptureScreenPart(const Rect& pixels) override;
  void Copy(const Texture& from, const Texture& to) override;
  void Render(const Scene3D& scene, const Texture& target) override;
  void Prepare3D() override;
  Bitmap Read(const Texture& texture) override;

  void Render(std::span<const Solid> solids, const Camera& camera, const Texture& target);
  // Waits until the device has done all that it was given.
  void Finish();
  // That the last frame took.
  int DrawCalls() const;

 protected:
  // For a test of the frame memory, draws the list that the last Draw painted of `scene` again, whole, into `target` of
  // the frame's size and from the atlas as that frame left it, or says no for a list that starts the atlas again.
  bool DrawLastListWhole(const Scene& scene, const Texture& target);

 private:
  std::shared_ptr<const Window> window;
  Painter painter;
  std::unique_ptr<QuadPass> quadPass;
  // Made when it is first needed, to keep its shaders out of the start-up.
  std::unique_ptr<SolidPass> solidPass;
  glm::ivec2 frameSize{0};
  // Of the window, when it keeps its pixels.
  FrameMemory lastFrame;
};

}  // namespace korvane
