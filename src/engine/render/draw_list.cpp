#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>
#include <functional>

namespace korvane {
namespace {

// How many earlier quads a new one is tested against before it is taken to cover one of them.
constexpr int MostOverlapChecks = 4096;
// The side of the squares of the screen in which covers are looked up, in pixels.
constexpr float CoverCell = 128;
// Along either side of the list's reach.
constexpr float MostCells = 64;
// So near a pixel's middle, an edge may be taken to pass on either side of it.
constexpr float NearMiddle = 1.0f / 64;

// The squares of the pixels whose middles a cover surely draws, or that a quad may draw.
Rect SurelyDrawn(const Rect& area) {
  return {glm::floor(area.min + (NearMiddle - 0.5f)) + 1.0f, glm::ceil(area.max - (NearMiddle + 0.5f))};
}

Rect MaybeDrawn(const Rect& area) {
  return {glm::ceil(area.min - (NearMiddle + 0.5f)), glm::floor(area.max + (NearMiddle - 0.5f)) + 1.0f};
}

// Reading texels costs more than everything else together, but for texels that lie one on each pixel, such as a
// sharp glyph's: a software driver draws those for about half what they cost it with a coverage, which takes its
// general way. Filtered ones are cheap there all the same, as they come among soft-edged quads of the same pictures,
// which apart would take many more draw calls.
bool IsCheapFor(Needs given, Needs wanted) {
  const bool sharp =
      Gives(wanted, Needs::Texels) && !Gives(wanted, Needs::Filtering) && !Gives(wanted, Needs::Coverage);
  if (sharp && Gives(given, Needs::Coverage)) return false;
  return Gives(given, wanted) && (Gives(wanted, Needs::Texels) || !Gives(given, Needs::Texels));
}

bool IsUpright(const Quad& quad) {
  return quad[0].position.y == quad[1].position.y && quad[2].position.y == quad[3].position.y &&
         quad[0].position.x == quad[2].position.x && quad[1].position.x == quad[3].position.x;
}

}  // namespace

Rect BoundsOf(const Quad& quad) {
  Rect bounds{quad[0].position, quad[0].position};
  for (const Vertex& corner : quad) bounds = bounds.Including(corner.position);
  return bounds;
}

void DrawList::Add(const Quad& quad, const Texture& texture, Needs needs, float pixels) {
  const Rect bounds = BoundsOf(quad);
  if (!Gives(needs, Needs::Blending) && !Gives(needs, Needs::Coverage) && IsUpright(quad)) {
    AddCover(bounds, QuadsAdded());
  }
  const int batch = BatchFor(texture, needs, pixels, bounds);
  members[batch].push_back(static_cast<int>(painted.size()));
  memberBounds[batch].push_back(bounds);
  painted.push_back({quad, bounds, texture ? texture->Picture() : 0, needs});
  ++batches[batch].quadCount;
  batches[batch].pixels += pixels;
  batches[batch].bounds = batches[batch].bounds.Joined(bounds);
}

void DrawList::AddCover(const Rect& area, int first) {
  if (area.Area() > 0) covers.push_back({area, first});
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
  memberBounds.clear();
  Hide();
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
  memberBounds.clear();
  covers.clear();
  firstOfAtlas = 0;
  overdrawn.fill(0);
}

// From the last quad to the first, each is tested against the covers that come after it, in a grid of the squares of
// the screen that they reach. One that a cover holds is left out.
void DrawList::Hide() {
  if (covers.empty() || painted.empty()) return;
  Rect reach{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const PaintedQuad& quad : painted) reach = reach.Joined(quad.bounds);
  // Larger squares for a list that reaches far beyond the screen.
  const float side = std::max({CoverCell, reach.Size().x / MostCells, reach.Size().y / MostCells});
  const glm::ivec2 origin(glm::floor(reach.min / side));
  const glm::ivec2 cells = glm::ivec2(glm::floor(reach.max / side)) - origin + 1;
  const auto cellOf = [&](Vec2 point) {
    return glm::clamp(glm::ivec2(glm::floor(point / side)) - origin, glm::ivec2(0), cells - 1);
  };
  std::vector<std::vector<int>> grid(static_cast<std::size_t>(cells.x) * cells.y);
  const auto at = [&](glm::ivec2 cell) -> std::vector<int>& { return grid[cell.y * cells.x + cell.x]; };

  std::ranges::sort(covers, std::greater{}, &Cover::first);
  const Rect drawable = MaybeDrawn(reach);
  std::size_t next = 0;
  std::vector<bool> hidden(painted.size());
  for (int index = QuadsAdded() - 1; index >= 0; --index) {
    for (; next < covers.size() && covers[next].first > index; ++next) {
      const Rect area = SurelyDrawn(covers[next].area).Intersected(drawable);
      covers[next].area = area;
      if (area.Area() <= 0) continue;
      const glm::ivec2 low = cellOf(area.min);
      const glm::ivec2 high = cellOf(area.max);
      for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) at({x, y}).push_back(static_cast<int>(next));
      }
    }
    const Rect drawn = MaybeDrawn(painted[index].bounds);
    hidden[index] =
        std::ranges::any_of(at(cellOf(drawn.Center())), [&](int cover) { return covers[cover].area.Contains(drawn); });
  }

  if (std::ranges::none_of(hidden, std::identity())) return;
  std::vector<int> shownAs(painted.size());
  int shown = 0;
  for (std::size_t index = 0; index < painted.size(); ++index) {
    shownAs[index] = shown;
    if (!hidden[index]) ++shown;
  }
  for (std::size_t batch = 0; batch < batches.size(); ++batch) {
    Members kept;
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const int index : members[batch]) {
      if (hidden[index]) continue;
      kept.push_back(shownAs[index]);
      bounds = bounds.Joined(painted[index].bounds);
    }
    batches[batch].quadCount = static_cast<int>(kept.size());
    batches[batch].bounds = bounds;
    members[batch] = std::move(kept);
  }
  for (std::size_t index = 0; index < painted.size(); ++index) {
    if (!hidden[index]) painted[shownAs[index]] = painted[index];
  }
  painted.resize(shown);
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
  for (const Rect& member : memberBounds[batch]) {
    if (++checks > MostOverlapChecks || member.Overlaps(bounds)) return true;
  }
  return false;
}

int DrawList::NewBatch(const Texture& texture, Needs needs) {
  batches.push_back({.texture = texture, .needs = needs});
  members.emplace_back();
  memberBounds.emplace_back();
  return static_cast<int>(batches.size()) - 1;
}

}  // namespace korvane
