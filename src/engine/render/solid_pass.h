#pragma once

#include <span>

#include "engine/render/gl.h"
#include "engine/scene3d.h"

namespace korvane {

// Draws quads and cubes into the bound framebuffer, which needs a depth buffer.
class SolidPass {
 public:
  SolidPass();

  void Draw(std::span<const Solid> solids, const glm::mat4& worldToClip) const;

 private:
  struct Program {
    GLuint name;
    GLint toClip;
    GLint textureScale;
    GLint textureOffset;
    GLint tint;

    static Program Link(const char* fragmentShader);
  };

  Program textured;
  Program plain;
  GLuint vertexArray = 0;
};

}  // namespace korvane
