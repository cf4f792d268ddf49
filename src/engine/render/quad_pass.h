#pragma once

#include <array>
#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/gl.h"

namespace korvane {

// Draws a list's quads into the bound framebuffer, and keeps the atlas's pixels.
class QuadPass {
 public:
  explicit QuadPass(std::shared_ptr<const Window> window);

  // Draws the list only inside each of `areas`, over `background` there, and cut to `clip`. An area may be the whole
  // screen.
  void Draw(const DrawList& list, glm::ivec2 screenSize, std::span<const Rect> areas, Color background,
            const Rect& clip);
  int AtlasSize() const { return atlas->width; }
  // That the last list took.
  int DrawCalls() const { return drawCalls; }

 private:
  // One for each combination of texels and coverage; blending is not the program's.
  struct Program {
    GLuint name = 0;
    GLint screenSize = -1;
  };

  // Of the indices in the element buffer.
  void DrawIndices(Needs needs, const GlTexture& texture, std::size_t first, std::size_t count, glm::ivec2 screenSize);
  const Program& ProgramFor(Needs needs);
  void UpdateAtlas(const Batch& batch);

  std::shared_ptr<const Window> window;
  std::optional<GlTexture> atlas;
  // Each is linked when it is first needed, as the driver compiles it only then anyway.
  std::array<Program, 4> programs;
  // For texels that lie one on each pixel, where a linear filter would read them alone anyway.
  GLuint nearest = 0;
  GLuint vertexArray = 0;
  GLuint vertexBuffer = 0;
  int drawCalls = 0;
};

}  // namespace korvane
