#pragma once

#include <span>

#include "engine/render/gl.h"
#include "engine/scene3d.h"

namespace korvane {

// Draws quads and cubes into the bound framebuffer, which needs a depth buffer.
class SolidPass {
 public:
  explicit SolidPass(std::shared_ptr<const Window> window);

  void Draw(std::span<const Solid> solids, const glm::mat4& worldToClip) const;

 private:
  GlTexture white;
  GLuint program;
  GLuint vertexArray = 0;
};

}  // namespace korvane
