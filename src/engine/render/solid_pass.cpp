/*
 * Draws solids in their materials' flat colours or pictures, with depth testing and no lighting.
 * The quad and the cube lie one after the other in one static vertex buffer, and a solid picks its
 * range of corners there and one of two programs that share a vertex shader. Draw sets the
 * uniforms anew for each solid, but expects the caller to have bound and cleared the framebuffer
 * and set the viewport.
 */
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

// Nothing here sets `picture`, and a sampler starts out at texture unit 0. The alpha is 1 whatever
// the picture holds, so solids cannot show what lies behind them.
constexpr char TexturedShader[] = R"(
uniform sampler2D picture;
uniform vec3 tint;
in vec2 uv;
out vec4 result;

void main() {
  result = vec4(texture(picture, uv).rgb * tint, 1.0);
}
)";

// A material without a picture is drawn without reading a white texel at every pixel, which a software driver would.
constexpr char PlainShader[] = R"(
uniform vec3 tint;
out vec4 result;

void main() {
  result = vec4(tint, 1.0);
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

// The side on which a face shows is up × right: for the first, (0, 1, 0) × (1, 0, 0) = (0, 0, -1),
// towards a camera that looks along +z.
constexpr Face CubeFaces[] = {
    {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, {0, 0, -1}},
};
// Both triangles run counterclockwise as seen from the face's front, which OpenGL takes for the
// front by default. Another order would have them culled.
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
  // The quad takes corners 0 to 5 and the cube 6 to 41, the ranges that Draw asks for.
  add(CubeFaces[0], 0);
  for (const Face& face : CubeFaces) add(face, 0.5f);
  return corners;
}

}  // namespace

SolidPass::Program SolidPass::Program::Link(const char* fragmentShader) {
  const GLuint name = LinkProgram(VertexShader, fragmentShader);
  // A uniform that the linker dropped gets location -1, which glUniform ignores, so Draw can set
  // the texture's scale and offset for the plain program too.
  const auto uniform = [name](const char* uniform) { return glGetUniformLocation(name, uniform); };
  return {name, uniform("toClip"), uniform("textureScale"), uniform("textureOffset"), uniform("tint")};
}

SolidPass::SolidPass() : textured(Program::Link(TexturedShader)), plain(Program::Link(PlainShader)) {
  GLuint vertexBuffer = 0;
  NewVertexArray(vertexArray, vertexBuffer);
  const std::vector<Corner> corners = Meshes();
  glBufferData(GL_ARRAY_BUFFER, corners.size() * sizeof(Corner), corners.data(), GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
}

void SolidPass::Draw(std::span<const Solid> solids, const glm::mat4& worldToClip) const {
  glBindVertexArray(vertexArray);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  const Program* current = nullptr;
  for (const auto& [primitive, material, toWorld] : solids) {
    const Program& program = material.texture ? textured : plain;
    // Changes program only where the last solid used the other one. `current` starts as null in
    // each call, since other passes use their own programs in between.
    if (current != &program) glUseProgram(program.name);
    current = &program;
    const glm::mat4 toClip = worldToClip * toWorld;
    glUniformMatrix4fv(program.toClip, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform2f(program.textureScale, material.textureScale.x, material.textureScale.y);
    glUniform2f(program.textureOffset, material.textureOffset.x, material.textureOffset.y);
    glUniform3f(program.tint, material.color.r, material.color.g, material.color.b);
    if (material.texture) GlTexture::Of(material.texture).Bind();
    if (primitive == Primitive::Quad) {
      glDrawArrays(GL_TRIANGLES, 0, QuadCorners);
    } else {
      glDrawArrays(GL_TRIANGLES, QuadCorners, CubeCorners);
    }
  }
  // Left on, these would also apply to whatever is drawn next in this context.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace korvane
