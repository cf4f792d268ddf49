#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace korvane {

// Draws a list's quads into the bound framebuffer, and keeps the atlas's pixels.
class QuadPass {
 public:
  explicit QuadPass(std::shared_ptr<const Window> window);

  void Draw(const DrawList& list, glm::ivec2 screenSize);

 private:
  void UpdateAtlas(const Batch& batch);
  void ReserveIndices(int quads);

  std::shared_ptr<const Window> window;
  std::optional<GlTexture> atlas;
  GLuint program;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  int indexedQuads = 0;
};

}  // namespace korvane
