#pragma once

#include <array>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace korvane {

// Draws a list's quads into the bound framebuffer, and keeps the atlas's pixels.
class QuadPass {
 public:
  explicit QuadPass(std::shared_ptr<const Window> window);

  void Draw(const DrawList& list, glm::ivec2 screenSize);

 private:
  // One for each combination of texels and coverage; blending is not the program's.
  struct Program {
    GLuint name = 0;
    GLint screenSize = -1;
  };

  const Program& ProgramFor(Needs needs);
  void UpdateAtlas(const Batch& batch);
  void ReserveIndices(int quads);

  std::shared_ptr<const Window> window;
  std::optional<GlTexture> atlas;
  // Each is linked when it is first needed, as the driver compiles it only then anyway.
  std::array<Program, 4> programs;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  int indexedQuads = 0;
};

}  // namespace korvane
