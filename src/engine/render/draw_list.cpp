#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace korvane {
namespace {

// How many earlier quads a new one is tested against before it is taken to cover one of them.
constexpr int MostOverlapChecks = 4096;
// The side of the squares of the screen in which covers and quads are looked up, in pixels.
constexpr float CoverCell = 128;
// A quad smaller than this costs less drawn with more than it needs than it does to find it another batch.
constexpr float FewestMovedPixels = 32 * 32;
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

// Drawn with texels or a coverage that it does not need, a quad costs a software driver about twice as much.
bool IsWorthMoving(const PaintedQuad& quad, Needs given) {
  const Needs more = Without(given, quad.needs);
  return (Gives(more, Needs::Texels) || Gives(more, Needs::Coverage)) && quad.bounds.Area() >= FewestMovedPixels;
}

// The squares of a grid over what a list reaches, in which rectangles are looked up.
class Squares {
 public:
  // Larger squares for a list that reaches far beyond the screen.
  explicit Squares(const Rect& reach)
      : side(std::max({CoverCell, reach.Size().x / MostCells, reach.Size().y / MostCells})),
        origin(glm::floor(reach.min / side)),
        cells(glm::ivec2(glm::floor(reach.max / side)) - origin + 1) {}

  int Count() const { return cells.x * cells.y; }
  int At(Vec2 point) const { return IndexOf(CellOf(point)); }

  // Calls `visit` with each square that `rect` reaches.
  template <typename Visitor>
  void Visit(const Rect& rect, Visitor visit) const {
    const glm::ivec2 low = CellOf(rect.min);
    const glm::ivec2 high = CellOf(rect.max);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) visit(IndexOf({x, y}));
    }
  }

 private:
  glm::ivec2 CellOf(Vec2 point) const {
    return glm::clamp(glm::ivec2(glm::floor(point / side)) - origin, glm::ivec2(0), cells - 1);
  }
  int IndexOf(glm::ivec2 cell) const { return cell.y * cells.x + cell.x; }

  float side;
  glm::ivec2 origin;
  glm::ivec2 cells;
};

bool IsUpright(const Quad& quad) {
  return quad[0].position.y == quad[1].position.y && quad[2].position.y == quad[3].position.y &&
         quad[0].position.x == quad[2].position.x && quad[1].position.x == quad[3].position.x;
}

}  // namespace

float AreaOf(const Quad& quad) {
  const Vec2 across = quad[1].position - quad[0].position;
  const Vec2 up = quad[2].position - quad[0].position;
  return std::abs(across.x * up.y - across.y * up.x);
}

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
  if (batch == std::ssize(batches) - 1) lastBatchPixels += pixels;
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
  Regroup();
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
  lastBatchPixels = 0;
  overdrawn.fill(0);
}

// From the last quad to the first, each is tested against the covers that come after it, in a grid of the squares of
// the screen that they reach. One that a cover holds is left out.
void DrawList::Hide() {
  if (covers.empty() || painted.empty()) return;
  const Rect reach = Reach();
  const Squares squares(reach);
  std::vector<std::vector<int>> grid(squares.Count());

  std::ranges::sort(covers, std::greater{}, &Cover::first);
  const Rect drawable = MaybeDrawn(reach);
  std::size_t next = 0;
  std::vector<bool> hidden(painted.size());
  for (int index = QuadsAdded() - 1; index >= 0; --index) {
    for (; next < covers.size() && covers[next].first > index; ++next) {
      const Rect area = SurelyDrawn(covers[next].area).Intersected(drawable);
      covers[next].area = area;
      if (area.Area() <= 0) continue;
      squares.Visit(area, [&](int square) { grid[square].push_back(static_cast<int>(next)); });
    }
    const Rect drawn = MaybeDrawn(painted[index].bounds);
    hidden[index] = std::ranges::any_of(grid[squares.At(drawn.Center())],
                                        [&](int cover) { return covers[cover].area.Contains(drawn); });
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

Rect DrawList::Reach() const {
  Rect reach{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const PaintedQuad& quad : painted) reach = reach.Joined(quad.bounds);
  return reach;
}

// A quad that shares no pixel with those drawn between two places in the list may be drawn at either. The batches
// are made as the quads come, and a quad that joined one that gives it more than it needs may find one that gives it
// exactly that only later in the list. It goes to the nearest such batch that it may be drawn in. Only one that reads
// no texels goes to an earlier batch, as those that it reads may come to the atlas with a later one.
void DrawList::Regroup() {
  std::vector<int> batchOf(painted.size());
  for (int batch = 0; batch < std::ssize(batches); ++batch) {
    for (const int quad : members[batch]) batchOf[quad] = batch;
  }
  // The batches of the same atlas or texture, from the quad's own on either way, that give exactly what it needs.
  const auto givesExactly = [&](int quad, int batch) {
    const Batch& to = batches[batch];
    return to.quadCount > 0 && to.texture == batches[batchOf[quad]].texture && to.needs == painted[quad].needs;
  };
  const auto nearest = [&](int quad, int from, int past) {
    for (int batch = from; batch != past; batch += from < past ? 1 : -1) {
      if (givesExactly(quad, batch)) return batch;
    }
    return -1;
  };
  const auto ends = [&](int batch) {
    return batch < firstOfAtlas ? std::pair(-1, firstOfAtlas)
                                : std::pair(firstOfAtlas - 1, static_cast<int>(batches.size()));
  };
  std::vector<int> movable;
  for (int quad = 0; quad < std::ssize(painted); ++quad) {
    const int batch = batchOf[quad];
    if (!IsWorthMoving(painted[quad], batches[batch].needs)) continue;
    const auto [first, last] = ends(batch);
    const bool earlier = !Gives(painted[quad].needs, Needs::Texels) && nearest(quad, batch - 1, first) >= 0;
    if (earlier || nearest(quad, batch + 1, last) >= 0) movable.push_back(quad);
  }
  if (movable.empty()) return;

  // The quads in each square of the grid, one square after another.
  std::vector<Rect> drawn;
  drawn.reserve(painted.size());
  for (const PaintedQuad& quad : painted) drawn.push_back(MaybeDrawn(quad.bounds));
  const Squares squares(Reach());
  std::vector<int> starts(squares.Count() + 1);
  for (const Rect& pixels : drawn) squares.Visit(pixels, [&](int square) { ++starts[square + 1]; });
  std::partial_sum(starts.begin(), starts.end(), starts.begin());
  std::vector<int> inSquares(starts.back());
  std::vector<int> filled(starts.begin(), starts.end() - 1);
  for (int quad = 0; quad < std::ssize(drawn); ++quad) {
    squares.Visit(drawn[quad], [&](int square) { inSquares[filled[square]++] = quad; });
  }

  for (const int quad : movable) {
    const int from = batchOf[quad];
    // It stays after each quad that shares a pixel with it and is drawn before it, and before each one after it.
    auto [after, before] = ends(from);
    squares.Visit(drawn[quad], [&](int square) {
      for (int i = starts[square]; i < starts[square + 1]; ++i) {
        const int other = inSquares[i];
        if (other == quad || !drawn[other].Overlaps(drawn[quad])) continue;
        const int batch = batchOf[other];
        if (batch > from || (batch == from && other > quad)) {
          before = std::min(before, batch + (other > quad ? 1 : 0));
        } else {
          after = std::max(after, batch - (other < quad ? 1 : 0));
        }
      }
    });
    int to = nearest(quad, from + 1, std::max(before, from + 1));
    if (to < 0 && !Gives(painted[quad].needs, Needs::Texels)) to = nearest(quad, from - 1, std::min(after, from - 1));
    if (to < 0) continue;

    std::erase(members[from], quad);
    --batches[from].quadCount;
    members[to].insert(std::ranges::upper_bound(members[to], quad), quad);
    ++batches[to].quadCount;
    batches[to].bounds = batches[to].bounds.Joined(painted[quad].bounds);
    batchOf[quad] = to;
  }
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
    if (last >= firstOfAtlas && batches[last].texture == texture && lastBatchPixels < LargeQuad) {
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
  const std::vector<Rect>& members = memberBounds[batch];
  // A quad that would need more checks is taken to overlap, whichever its members are.
  checks += static_cast<int>(members.size());
  if (checks > MostOverlapChecks) return true;
  return std::ranges::any_of(members, [&](const Rect& member) { return member.Overlaps(bounds); });
}

int DrawList::NewBatch(const Texture& texture, Needs needs) {
  batches.push_back({.texture = texture, .needs = needs});
  members.emplace_back();
  memberBounds.emplace_back();
  lastBatchPixels = 0;
  return static_cast<int>(batches.size()) - 1;
}

}  // namespace korvane
