#include "engine/render/quad_pass.h"

#include <string>

#include "engine/render/atlas.h"

namespace korvane {
namespace {

constexpr char VertexShader[] = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexInside;
layout(location = 3) in vec4 vertexColor;
out vec2 uv;
out vec4 inside;
out vec4 color;

void main() {
  uv = vertexUv;
  inside = vertexInside;
  color = vertexColor;
  gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What a quad does not need is left out, because a software driver computes it for every pixel whether or not it
// changes the result.
constexpr char FragmentShader[] = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 inside;
in vec4 color;
out vec4 result;

void main() {
  result = color;
#ifdef TEXELS
  result *= texture(picture, uv);
#endif
#ifdef COVERAGE
  vec4 sides = min(inside, 1.0);
  vec2 covered = max(sides.xy + sides.zw - 1.0, 0.0);
  result *= covered.x * covered.y;
#endif
}
)";

constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 2, 1, 3};

int ProgramIndex(Needs needs) {
  return static_cast<int>(needs) & (static_cast<int>(Needs::Texels) | static_cast<int>(Needs::Coverage));
}

}  // namespace

QuadPass::QuadPass(std::shared_ptr<const Window> window)
    : window(window), atlas(std::in_place, window, glm::ivec2(Atlas::FirstSize)) {
  NewVertexArray(vertexArray, vertexBuffer);
  SetAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, inside));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  GLuint indexBuffer = 0;
  glGenBuffers(1, &indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void QuadPass::Draw(const DrawList& list, glm::ivec2 screenSize) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, list.quads.size() * sizeof(Quad), list.quads.data(), GL_STREAM_DRAW);
  ReserveIndices(static_cast<int>(list.quads.size()));

  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::size_t firstQuad = 0;
  for (const Batch& batch : list.batches) {
    UpdateAtlas(batch);
    if (batch.quadCount == 0) continue;
    const Program& program = ProgramFor(batch.needs);
    glUseProgram(program.name);
    glUniform2f(program.screenSize, screenSize.x, screenSize.y);
    // A driver that knows a quad to be opaque draws it without reading what is under it, and forgets what it covers.
    (Gives(batch.needs, Needs::Blending) ? glEnable : glDisable)(GL_BLEND);
    (batch.texture ? GlTexture::Of(batch.texture) : *atlas).Bind();
    glDrawElements(GL_TRIANGLES, batch.quadCount * QuadIndices.size(), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * sizeof QuadIndices));
    firstQuad += batch.quadCount;
  }
  glDisable(GL_BLEND);
}

const QuadPass::Program& QuadPass::ProgramFor(Needs needs) {
  Program& program = programs[ProgramIndex(needs)];
  if (program.name) return program;
  std::string fragment;
  if (Gives(needs, Needs::Texels)) fragment += "#define TEXELS\n";
  if (Gives(needs, Needs::Coverage)) fragment += "#define COVERAGE\n";
  fragment += FragmentShader;
  program.name = LinkProgram(VertexShader, fragment.c_str());
  program.screenSize = glGetUniformLocation(program.name, "screenSize");
  return program;
}

void QuadPass::UpdateAtlas(const Batch& batch) {
  if (batch.newAtlasSize && *batch.newAtlasSize != atlas->width) atlas.emplace(window, glm::ivec2(*batch.newAtlasSize));
  for (const Patch& patch : batch.patches) atlas->Write(patch.origin, patch.bitmap);
}

void QuadPass::ReserveIndices(int quads) {
  if (quads <= indexedQuads) return;
  indexedQuads = 2 * quads;
  std::vector<GLuint> indices;
  for (int quad = 0; quad < indexedQuads; ++quad) {
    for (const GLuint corner : QuadIndices) indices.push_back(quad * std::tuple_size_v<Quad> + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

}  // namespace korvane
