/*
 * Holds back scenes and 3D views until pixels are needed. Capturing the screen does both kinds of
 * waiting work, while Copy and Read need only the views. Draw keeps a mere pointer, so the scene
 * must live until it is caught up with or replaced.
 */
#include "support/deferred_graphics.h"

#include <utility>

#include "engine/desktop/window.h"

namespace korvane {

DeferredGraphics::DeferredGraphics(glm::ivec2 screenSize) : Renderer(Window::OpenOffscreen(screenSize)) {}

Texture DeferredGraphics::CaptureScreen() {
  CatchUp();
  return Renderer::CaptureScreen();
}

Texture DeferredGraphics::CaptureScreenPart(const Rect& pixels) {
  CatchUp();
  return Renderer::CaptureScreenPart(pixels);
}

void DeferredGraphics::Copy(const Texture& from, const Texture& to) {
  RenderViews();
  Renderer::Copy(from, to);
}

void DeferredGraphics::Render(const Scene3D& scene, const Texture& target) {
  // The solids and the camera are stored now, so the view shows the scene as it was at this call.
  // A second call for the same target replaces the first.
  unrendered[target] = {scene.Flatten(), scene.camera};
}

Bitmap DeferredGraphics::Read(const Texture& texture) {
  RenderViews();
  return Renderer::Read(texture);
}

void DeferredGraphics::CatchUp() {
  // Views go first, because the scene may show the textures that they fill.
  RenderViews();
  if (undrawn) Renderer::Draw(*std::exchange(undrawn, nullptr));
}

void DeferredGraphics::RenderViews() {
  // The map is emptied before the rendering starts, so each view is rendered once. The loop keeps
  // the old map alive until it ends.
  for (const auto& [target, view] : std::exchange(unrendered, {})) Renderer::Render(view.solids, view.camera, target);
}

}  // namespace korvane
