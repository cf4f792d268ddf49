#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "engine/picture.h"

// One frame as the graphics device takes it. Colours are premultiplied, so a colour without alpha adds light and a
// glow needs no batch of its own.
namespace korvane {

// What a quad asks of the device beyond a colour of its own at every pixel. On a software driver each costs about as
// much again as the plain colour (reading a texel most), so a batch is given the least that draws all its quads.
enum class Needs : std::uint8_t {
  None = 0,
  Texels = 1,
  // Only part of a pixel at the edge is inside.
  Coverage = 2,
  // What is under it shows through, or is lit.
  Blending = 4,
  // Its texels do not lie one on each pixel, so that a linear filter blends them.
  Filtering = 8,
};

constexpr Needs operator|(Needs a, Needs b) {
  return static_cast<Needs>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr Needs Without(Needs needs, Needs taken) {
  return static_cast<Needs>(static_cast<int>(needs) & ~static_cast<int>(taken));
}

// Whether a batch with `given` draws a quad that needs `wanted` as it would be drawn with only that.
constexpr bool Gives(Needs given, Needs wanted) {
  return (given | wanted) == given;
}

struct Vertex {
  // In screen pixels.
  Vec2 position;
  Vec2 uv;
  // For the left, bottom, right and top side, how much of a pixel here lies within it; clamped when it is drawn.
  glm::vec4 inside;
  Pixel color;
};

// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

// Of its corners.
Rect BoundsOf(const Quad& quad);
// In screen pixels, of a quad whose corners make a parallelogram.
float AreaOf(const Quad& quad);

// A quad as it was added, with what decides its pixels besides its corners.
struct PaintedQuad {
  Quad quad;
  Rect bounds;
  // The picture that its texture held, or none for the atlas.
  std::uint64_t picture = 0;
  Needs needs = Needs::None;
};

// New pixels for the atlas.
struct Patch {
  glm::ivec2 origin{0};
  Bitmap bitmap;
};

// One draw call, with what must be in the atlas before it.
struct Batch {
  // None stands for the atlas, where a quad that needs no texels reads white.
  Texture texture;
  Needs needs = Needs::None;
  std::vector<Patch> patches;
  int quadCount = 0;
  // Of its quads' corners.
  Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
  // The atlas starts again before the patches, as a square of this size.
  std::optional<int> newAtlasSize;
};

// The quads of a frame in batches. A quad may be drawn before others that came earlier where it covers none of their
// pixels, which lets alike quads far apart on the screen share a batch.
class DrawList {
 public:
  // A switch of pipeline costs a software driver about as much as drawing some ten thousand pixels the cheaper way, and
  // a quad that leaves a batch for one of its own makes two. Below this many pixels it stays with its neighbours.
  static constexpr float LargeQuad = 256 * 256;

  // In the order of the batches, once the list is sealed.
  std::vector<Quad> quads;
  std::vector<Batch> batches;

  // `pixels` is the quad's area on the screen. An upright quad that needs neither blending nor coverage hides what
  // came before it.
  void Add(const Quad& quad, const Texture& texture, Needs needs, float pixels);
  // The quads added from `first` on leave nothing of what is under them in `area`, in screen pixels, which hides the
  // quads that came before.
  void AddCover(const Rect& area, int first);
  // Goes to the device before any quad that is added after it.
  void Add(Patch patch);
  // What is in the list is still drawn from the old atlas.
  void RestartAtlas(int size);
  // Leaves out what is hidden, gives quads a batch that draws them for less where their order allows, and puts the
  // quads in the order of their batches.
  void Seal();
  void Clear();

  // In the order in which they were added, which draws the same pixels as the order of the batches; once the list is
  // sealed, without those that it leaves out.
  const std::vector<PaintedQuad>& Painted() const { return painted; }
  bool RestartsAtlas() const { return firstOfAtlas > 0 || (!batches.empty() && batches.front().newAtlasSize); }
  int QuadsAdded() const { return static_cast<int>(painted.size()); }

 private:
  // Of each batch, the quads in `painted`.
  using Members = std::vector<int>;

  struct Cover {
    Rect area;
    // It hides the quads before this one.
    int first;
  };

  // Takes out the quads that later ones hide.
  void Hide();
  // Moves quads that their batches draw with more than they need to batches that give them no more.
  void Regroup();
  // Of all the quads.
  Rect Reach() const;
  int BatchFor(const Texture& texture, Needs needs, float pixels, const Rect& bounds);
  bool Overlaps(int batch, const Rect& bounds, int& checks) const;
  int NewBatch(const Texture& texture, Needs needs);

  std::vector<PaintedQuad> painted;
  std::vector<Members> members;
  // Of each batch, its quads' bounds in the order of `members`, which are looked through for every quad added.
  std::vector<std::vector<Rect>> memberBounds;
  std::vector<Cover> covers;
  // The batches before it draw from an atlas that is no more.
  int firstOfAtlas = 0;
  // Of the quads of the last batch, which is small while they add up to less than a large quad.
  float lastBatchPixels = 0;
  // For each need, the pixels of the quads that have it and were drawn reading texels that they do not need.
  std::array<float, 16> overdrawn{};
};

}  // namespace korvane
