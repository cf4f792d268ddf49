#include "engine/render/quad_pass.h"

#include <glm/common.hpp>

#include <algorithm>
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
out vec4 color;
out vec2 uv;
out vec4 inside;

void main() {
  uv = vertexUv;
  inside = vertexInside;
  color = vertexColor;
  gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// What a quad does not need is left out, because a software driver computes it for every pixel whether or not it
// changes the result. A colour, or a colour times a texel, it draws by a fast way of its own, in about half the time;
// a coverage, however little it changes, takes the general way. For the texel the sampler must be of full precision,
// as a low one adds conversions that the fast way does not take, and the colour must come first, in a slot of its
// own: shared with the texture's coordinates, the fast way reads it from the wrong place.
constexpr char FragmentShader[] = R"(
uniform highp sampler2D picture;
in vec4 color;
in vec2 uv;
in vec4 inside;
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
// A software driver takes a draw's indices in runs of up to 1024, and looks for upright rectangles only in a run of
// whole quads. It draws those far faster than two triangles, and where a tile holds nothing else, by its fast way.
constexpr std::size_t MostIndicesPerCall = 170 * QuadIndices.size();

void AddIndices(std::size_t quad, std::vector<GLuint>& indices) {
  for (const GLuint corner : QuadIndices)
    indices.push_back(static_cast<GLuint>(quad * std::tuple_size_v<Quad>) + corner);
}

// Of one colour, without texels or soft edges.
Quad PlainQuad(const Rect& area, Pixel color) {
  Quad quad;
  for (int corner = 0; corner < std::ssize(quad); ++corner) {
    const Vec2 at(corner % 2 ? area.max.x : area.min.x, corner / 2 ? area.max.y : area.min.y);
    quad[corner] = {.position = at, .uv = Vec2(0), .inside = glm::vec4(1), .color = color};
  }
  return quad;
}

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
  glGenSamplers(1, &nearest);
  glSamplerParameteri(nearest, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(nearest, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(nearest, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(nearest, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void QuadPass::Draw(const DrawList& list, glm::ivec2 screenSize, std::span<const Rect> areas, Color background,
                    const Rect& clip) {
  // What a list adds to the atlas is there for the lists after it, also where it draws nothing again.
  if (areas.empty()) {
    for (const Batch& batch : list.batches) UpdateAtlas(batch);
    return;
  }
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  // Each area's ground follows the list's quads.
  std::vector<Quad> grounds;
  for (const Rect& area : areas) grounds.push_back(PlainQuad(area, Pixel::Of(background)));
  const std::size_t listBytes = list.quads.size() * sizeof(Quad);
  glBufferData(GL_ARRAY_BUFFER, listBytes + grounds.size() * sizeof(Quad), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, listBytes, list.quads.data());
  glBufferSubData(GL_ARRAY_BUFFER, listBytes, grounds.size() * sizeof(Quad), grounds.data());
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  drawCalls = 0;

  const Rect screen{Vec2(0), Vec2(screenSize)};
  std::vector<Rect> bounds;
  bounds.reserve(list.quads.size());
  for (const Quad& quad : list.quads) bounds.push_back(BoundsOf(quad));
  for (std::size_t area = 0; area < areas.size(); ++area) {
    // Only the quads that reach the area, batch by batch, after its ground.
    std::vector<GLuint> indices;
    std::vector<std::size_t> batchEnds;
    AddIndices(list.quads.size() + area, indices);
    std::size_t quad = 0;
    for (const Batch& batch : list.batches) {
      for (const std::size_t end = quad + batch.quadCount; quad < end; ++quad) {
        if (bounds[quad].Overlaps(areas[area])) AddIndices(quad, indices);
      }
      batchEnds.push_back(indices.size());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STREAM_DRAW);

    // A driver skips a clear where opaque quads hide it, but not a ground drawn as a quad.
    if (areas[area] == screen) {
      glDisable(GL_SCISSOR_TEST);
      glClearColor(background.r, background.g, background.b, background.a);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_SCISSOR_TEST);
    } else {
      ScissorTo(areas[area]);
      DrawIndices(Needs::None, *atlas, 0, QuadIndices.size(), screenSize);
    }
    ScissorTo(areas[area].Intersected(clip));
    std::size_t first = QuadIndices.size();
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
      // The atlas changes only by adding to it while a frame is drawn in parts, so that all of it is there for the
      // later ones.
      if (area == 0) UpdateAtlas(list.batches[batch]);
      const Texture& texture = list.batches[batch].texture;
      if (batchEnds[batch] > first) {
        DrawIndices(list.batches[batch].needs, texture ? GlTexture::Of(texture) : *atlas, first,
                    batchEnds[batch] - first, screenSize);
      }
      first = batchEnds[batch];
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindSampler(0, 0);
}

void QuadPass::DrawIndices(Needs needs, const GlTexture& texture, std::size_t first, std::size_t count,
                           glm::ivec2 screenSize) {
  const Program& program = ProgramFor(needs);
  glUseProgram(program.name);
  glUniform2f(program.screenSize, screenSize.x, screenSize.y);
  // A driver that knows a quad to be opaque draws it without reading what is under it, and forgets what it covers.
  (Gives(needs, Needs::Blending) ? glEnable : glDisable)(GL_BLEND);
  texture.Bind();
  // Reading four texels and blending them costs a software driver about as much as the rest of the quad.
  glBindSampler(0, Gives(needs, Needs::Filtering) ? 0 : nearest);
  for (std::size_t done = 0; done < count; done += MostIndicesPerCall) {
    ++drawCalls;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(MostIndicesPerCall, count - done)), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>((first + done) * sizeof(GLuint)));
  }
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

}  // namespace korvane
