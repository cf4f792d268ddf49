#include "engine/render/solid_pass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace korvane {
namespace {

constexpr char VertexShader[] = R"(
uniform mat4 toClip;
uniform vec2 textureScale;
uniform vec2 textureOffset;
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
out vec2 uv;

void main() {
  uv = textureOffset + vertexUv * textureScale;
  gl_Position = toClip * vec4(vertexPosition, 1.0);
}
)";

constexpr char FragmentShader[] = R"(
uniform sampler2D picture;
uniform vec3 tint;
in vec2 uv;
out vec4 result;

void main() {
  result = vec4(texture(picture, uv).rgb * tint, 1.0);
}
)";

struct Corner {
  Vec3 position;
  Vec2 uv;
};

// A unit square, by its axes as seen from the side on which it shows.
struct Face {
  Vec3 right;
  Vec3 up;
};

constexpr Face CubeFaces[] = {
    {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, -1}},
};
constexpr Vec2 FaceCorners[] = {{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}};
constexpr int QuadCorners = std::size(FaceCorners);
constexpr int CubeCorners = QuadCorners * std::size(CubeFaces);

// The quad, then the cube.
std::vector<Corner> Meshes() {
  std::vector<Corner> corners;
  const auto add = [&](const Face& face, float fromCenter) {
    const Vec3 center = glm::cross(face.up, face.right) * fromCenter;
    for (const Vec2 uv : FaceCorners) {
      corners.push_back({center + face.right * (uv.x - 0.5f) + face.up * (uv.y - 0.5f), uv});
    }
  };
  add(CubeFaces[0], 0);
  for (const Face& face : CubeFaces) add(face, 0.5f);
  return corners;
}

}  // namespace

SolidPass::SolidPass(std::shared_ptr<const Window> window)
    : white(std::move(window), {1, 1}), program(LinkProgram(VertexShader, FragmentShader)) {
  white.Write({0, 0}, {1, 1, {Pixel::Of(White)}});
  GLuint vertexBuffer = 0;
  NewVertexArray(vertexArray, vertexBuffer);
  const std::vector<Corner> corners = Meshes();
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
}

void SolidPass::Draw(std::span<const Solid> solids, const glm::mat4& worldToClip) const {
  const auto uniform = [this](const char* name) { return glGetUniformLocation(program, name); };
  glUseProgram(program);
  glBindVertexArray(vertexArray);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  for (const auto& [primitive, material, toWorld] : solids) {
    const glm::mat4 toClip = worldToClip * toWorld;
    glUniformMatrix4fv(uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform2f(uniform("textureScale"), material.textureScale.x, material.textureScale.y);
    glUniform2f(uniform("textureOffset"), material.textureOffset.x, material.textureOffset.y);
    glUniform3f(uniform("tint"), material.color.r, material.color.g, material.color.b);
    (material.texture ? GlTexture::Of(material.texture) : white).Bind();
    if (primitive == Primitive::Quad) {
      glDrawArrays(GL_TRIANGLES, 0, QuadCorners);
    } else {
      glDrawArrays(GL_TRIANGLES, QuadCorners, CubeCorners);
    }
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace korvane
