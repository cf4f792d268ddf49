#include "engine/render/draw_list.h"

namespace korvane {
namespace {

// How many earlier quads a new one is tested against before it is taken to cover one of them.
constexpr int MostOverlapChecks = 4096;

// Reading texels costs more than everything else together.
bool IsCheapFor(Needs given, Needs wanted) {
  return Gives(given, wanted) && (Gives(wanted, Needs::Texels) || !Gives(given, Needs::Texels));
}

}  // namespace

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) bounds = bounds.Including(corner.position);
  return bounds;
}

void DrawList::Add(const Quad& quad, const Texture& texture, Needs needs, float pixels) {
  const Rect bounds = BoundsOf(quad);
  const int batch = BatchFor(texture, needs, pixels, bounds);
  members[batch].push_back(static_cast<int>(painted.size()));
  painted.push_back({quad, bounds, texture ? texture->Picture() : 0, needs});
  ++batches[batch].quadCount;
  batches[batch].pixels += pixels;
  batches[batch].bounds = batches[batch].bounds.Joined(bounds);
}

void DrawList::Add(Patch patch) {
  if (firstOfAtlas == std::ssize(batches)) NewBatch(nullptr, Needs::None);
  batches[firstOfAtlas].patches.push_back(std::move(patch));
}

void DrawList::RestartAtlas(int size) {
  firstOfAtlas = NewBatch(nullptr, Needs::None);
  batches.back().newAtlasSize = size;
}

void DrawList::Seal() {
  quads.clear();
  for (const Members& batch : members) {
    for (const int quad : batch) quads.push_back(painted[quad].quad);
  }
}

void DrawList::Clear() {
  quads.clear();
  batches.clear();
  painted.clear();
  members.clear();
  firstOfAtlas = 0;
  overdrawn.fill(0);
}

// Among the batches that the quad may join without being drawn before one that it covers, it takes one that gives
// exactly what it needs. Failing that a small last batch grows to draw it, or a small quad joins one that gives more,
// at little cost, or reading texels that it does not need until such quads add up to a large one. Otherwise it begins
// a batch of its own.
int DrawList::BatchFor(const Texture& texture, Needs needs, float pixels, const Rect& bounds) {
  const int last = static_cast<int>(batches.size()) - 1;
  if (last >= firstOfAtlas && batches[last].quadCount == 0 && batches[last].texture == texture) {
    batches[last].needs = needs;
    return last;
  }

  std::optional<int> cheap;
  std::optional<int> giving;
  int checks = 0;
  for (int batch = last; batch >= firstOfAtlas; --batch) {
    const Batch& candidate = batches[batch];
    if (candidate.texture == texture && candidate.quadCount > 0) {
      if (candidate.needs == needs) return batch;
      if (!cheap && IsCheapFor(candidate.needs, needs)) cheap = batch;
      if (!giving && Gives(candidate.needs, needs)) giving = batch;
    }
    if (Overlaps(batch, bounds, checks)) break;
  }

  if (pixels < LargeQuad) {
    if (last >= firstOfAtlas && batches[last].texture == texture && batches[last].pixels < LargeQuad) {
      batches[last].needs = batches[last].needs | needs;
      return last;
    }
    if (cheap) return *cheap;
    float& wasted = overdrawn[static_cast<int>(needs)];
    if (giving && wasted < LargeQuad) {
      wasted += pixels;
      return *giving;
    }
  }
  return NewBatch(texture, needs);
}

bool DrawList::Overlaps(int batch, const Rect& bounds, int& checks) const {
  if (!batches[batch].bounds.Overlaps(bounds)) return false;
  for (const int quad : members[batch]) {
    if (++checks > MostOverlapChecks || painted[quad].bounds.Overlaps(bounds)) return true;
  }
  return false;
}

int DrawList::NewBatch(const Texture& texture, Needs needs) {
  batches.push_back({.texture = texture, .needs = needs});
  members.emplace_back();
  return static_cast<int>(batches.size()) - 1;
}

}  // namespace korvane
