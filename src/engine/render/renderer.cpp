#include "engine/render/renderer.h"

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <optional>

#include "engine/desktop/window.h"
#include "engine/render/filters.h"
#include "engine/render/quad_pass.h"
#include "engine/render/solid_pass.h"
#include "engine/scene.h"

namespace korvane {
namespace {

constexpr GLuint ScreenFramebuffer = 0;

// Clears all of the picture, or only `area`, to which what follows is then cut.
void BeginPicture(GLuint framebuffer, glm::ivec2 size, Color background, std::optional<Rect> area = std::nullopt) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  if (area) {
    ScissorTo(*area);
    glEnable(GL_SCISSOR_TEST);
  }
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// The same for a 3D view, whose depth is then cleared over the same area. A software driver clears a part of a
// picture by drawing over it, and does that its fast way only where the picture has no depth.
void Begin3DPicture(GlTexture& picture, const Rect& area) {
  BeginPicture(picture.Framebuffer(), picture.Size(), Transparent, area);
  glBindFramebuffer(GL_FRAMEBUFFER, picture.FramebufferWithDepth());
  glClear(GL_DEPTH_BUFFER_BIT);
}

// The texels that the solids may cover, with one more all round for a linear filter to read as transparent. All of
// them where a corner lies behind the camera.
Rect ContentOf(std::span<const Solid> solids, const glm::mat4& worldToClip, glm::ivec2 size) {
  const Rect whole{Vec2(0), Vec2(size)};
  Rect reach{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Solid& solid : solids) {
    const float depth = solid.primitive == Primitive::Cube ? 0.5f : 0;
    for (const Vec3 corner :
         {Vec3(-0.5f, -0.5f, -depth), Vec3(0.5f, -0.5f, -depth), Vec3(-0.5f, 0.5f, -depth), Vec3(0.5f, 0.5f, -depth),
          Vec3(-0.5f, -0.5f, depth), Vec3(0.5f, -0.5f, depth), Vec3(-0.5f, 0.5f, depth), Vec3(0.5f, 0.5f, depth)}) {
      const glm::vec4 clip = worldToClip * solid.toWorld * glm::vec4(corner, 1);
      if (clip.w <= 0) return whole;
      const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(size);
      reach = {glm::min(reach.min, pixel), glm::max(reach.max, pixel)};
    }
  }
  if (reach.min.x > reach.max.x) return {Vec2(0), Vec2(0)};
  return WholePixels(reach.Grown(1), whole);
}

void Blit(GLuint from, glm::ivec2 size, GlTexture& to) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.Framebuffer());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  CheckGl("copying a picture");
}

}  // namespace

Renderer::Renderer(std::shared_ptr<const Window> window)
    : window(std::move(window)), quadPass(std::make_unique<QuadPass>(this->window)) {
  CheckGl("starting");
}

Renderer::~Renderer() = default;

void Renderer::Draw(const Scene& scene) {
  window->MakeCurrent();
  frameSize = scene.ScreenSize();
  const DrawList& list = painter.Paint(scene);
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
  glViewport(0, 0, frameSize.x, frameSize.y);
  const FrameSetup setup{frameSize, scene.clearColor.WithAlpha(1), scene.Root().WorldBounds()};
  // What has not changed since the last frame is still on the screen.
  const std::vector<Rect> areas = window->KeepsPixels() ? lastFrame.Changes(list, setup, quadPass->AtlasSize())
                                                        : std::vector{Rect{Vec2(0), Vec2(frameSize)}};
  quadPass->Draw(list, frameSize, areas, setup.background, setup.clip);
}

int Renderer::DrawCalls() const {
  return quadPass->DrawCalls();
}

bool Renderer::DrawLastListWhole(const Scene& scene, const Texture& target) {
  const DrawList& last = painter.Last();
  if (last.RestartsAtlas()) return false;
  window->MakeCurrent();
  // Its patches were written as that frame was drawn, if at all, and writing them now would hide their loss.
  DrawList list;
  list.quads = last.quads;
  for (const Batch& batch : last.batches) {
    list.batches.push_back(batch);
    list.batches.back().patches.clear();
  }
  const Rect whole{Vec2(0), Vec2(frameSize)};
  glBindFramebuffer(GL_FRAMEBUFFER, GlTexture::Of(target).Framebuffer());
  glViewport(0, 0, frameSize.x, frameSize.y);
  quadPass->Draw(list, frameSize, std::span(&whole, 1), scene.clearColor.WithAlpha(1), scene.Root().WorldBounds());
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
  target->Repainted();
  CheckGl("drawing a frame again");
  return true;
}

void Renderer::Show() {
  if (!window->Show()) lastFrame = FrameMemory();
}

Texture Renderer::NewTexture(const Bitmap& bitmap) {
  Texture texture = NewRenderTexture(bitmap.width, bitmap.height);
  GlTexture::Of(texture).Write({0, 0}, Premultiplied(bitmap));
  CheckGl("filling a texture");
  return texture;
}

Texture Renderer::NewRenderTexture(int width, int height) {
  Texture texture = std::make_shared<GlTexture>(window, glm::ivec2(width, height));
  CheckGl("making a texture");
  return texture;
}

// Read back and written again rather than copied on the device: a software driver would first compile a shader to
// copy with, which holds up that frame some 50 ms.
Texture Renderer::CaptureScreen() {
  Texture capture = CaptureScreenPart({Vec2(0), Vec2(frameSize)});
  capture->opaque = true;
  return capture;
}

Texture Renderer::CaptureScreenPart(const Rect& pixels) {
  Texture capture = NewRenderTexture(frameSize.x, frameSize.y);
  GlTexture& texture = GlTexture::Of(capture);
  const Rect reached = WholePixels(pixels, {Vec2(0), Vec2(frameSize)});
  const glm::ivec2 min(reached.min);
  const glm::ivec2 max(reached.max);
  if (min != glm::ivec2(0) || max != frameSize) BeginPicture(texture.Framebuffer(), frameSize, Transparent);
  Bitmap part{max.x - min.x, max.y - min.y, std::vector<Pixel>((max.x - min.x) * (max.y - min.y))};
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer);
  glReadPixels(min.x, min.y, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE, part.pixels.data());
  texture.Write(min, part);
  CheckGl("capturing the screen");
  capture->content = {Vec2(min), Vec2(max)};
  return capture;
}

void Renderer::Copy(const Texture& from, const Texture& to) {
  window->MakeCurrent();
  GlTexture& source = GlTexture::Of(from);
  Blit(source.Framebuffer(), source.Size(), GlTexture::Of(to));
  to->Repainted();
  to->opaque = from->opaque;
  to->content = {Vec2(0), Vec2(to->width, to->height)};
}

void Renderer::Render(const Scene3D& scene, const Texture& target) {
  Render(scene.Flatten(), scene.camera, target);
}

void Renderer::Render(std::span<const Solid> solids, const Camera& camera, const Texture& target) {
  window->MakeCurrent();
  if (!solidPass) solidPass = std::make_unique<SolidPass>();
  GlTexture& picture = GlTexture::Of(target);
  const glm::mat4 worldToClip = camera.WorldToClip(picture.Size());
  const Rect content = ContentOf(solids, worldToClip, picture.Size());
  // Outside what it held and what it will hold it is transparent already.
  Begin3DPicture(picture, picture.content.Joined(content));
  solidPass->Draw(solids, worldToClip);
  glDisable(GL_SCISSOR_TEST);
  picture.Repainted();
  picture.opaque = false;
  picture.content = content;
  CheckGl("drawing a 3D scene");
}

// The driver compiles its code for a state when it first draws in it, so a plain and a pictured cube are drawn as a
// 3D scene would be: into a new texture, and then again, clearing only around them.
void Renderer::Prepare3D() {
  const Texture rehearsal = NewRenderTexture(16, 16);
  const Material pictured{.texture = NewTexture({1, 1, {Pixel::Of(White)}})};
  const std::vector cubes{
      Solid{.primitive = Primitive::Cube, .toWorld = glm::translate(glm::mat4(1), {-1, 0, 8})},
      Solid{.primitive = Primitive::Cube, .material = pictured, .toWorld = glm::translate(glm::mat4(1), {1, 0, 8})},
  };
  Render(cubes, Camera(), rehearsal);
  Render(cubes, Camera(), rehearsal);
  Finish();
}

Bitmap Renderer::Read(const Texture& texture) {
  window->MakeCurrent();
  GlTexture& source = GlTexture::Of(texture);
  Bitmap bitmap{source.width, source.height, std::vector<Pixel>(source.width * source.height)};
  glBindFramebuffer(GL_FRAMEBUFFER, source.Framebuffer());
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  CheckGl("reading a texture");
  return Straightened(std::move(bitmap));
}

void Renderer::Finish() {
  window->MakeCurrent();
  glFinish();
}

}  // namespace korvane
