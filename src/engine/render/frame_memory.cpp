#include "engine/render/frame_memory.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>

namespace korvane {
namespace {

// How far ahead the lists are searched for a quad that they share again, after one that was added or taken away.
constexpr int Lookahead = 48;

// Of a corner, what follows its place.
constexpr std::size_t Rest = sizeof(Vertex) - offsetof(Vertex, uv);
static_assert(Rest % sizeof(std::uint32_t) == 0);

// Bit for bit but for the corners' places, which may differ by FrameMemory::Unmoved.
bool Same(const PaintedQuad& a, const PaintedQuad& b) {
  if (a.picture != b.picture || a.needs != b.needs) return false;
  for (std::size_t corner = 0; corner < a.quad.size(); ++corner) {
    const Vertex& before = a.quad[corner];
    const Vertex& after = b.quad[corner];
    if (glm::any(glm::greaterThan(glm::abs(after.position - before.position), Vec2(FrameMemory::Unmoved))) ||
        std::memcmp(&before.uv, &after.uv, Rest) != 0) {
      return false;
    }
  }
  return true;
}

// Of what Same compares bit for bit, so that two quads with different keys are not the same. Comparing the keys first
// spares reading the quads, most of which differ in a frame where all of them move.
std::uint64_t KeyOf(const PaintedQuad& quad) {
  constexpr std::uint64_t Prime = 0x100000001b3;
  std::uint64_t key = (quad.picture * Prime) ^ static_cast<std::uint64_t>(quad.needs);
  for (const Vertex& corner : quad.quad) {
    std::array<std::uint32_t, Rest / sizeof(std::uint32_t)> words;
    std::memcpy(words.data(), &corner.uv, Rest);
    for (const std::uint32_t word : words) key = (key ^ word) * Prime;
  }
  return key;
}

// The pixels that joining two rectangles draws besides theirs, or fewer where they overlap.
float Growth(const Rect& a, const Rect& b) {
  return a.Joined(b).Area() - a.Area() - b.Area();
}

// Rectangles that together hold all that was added, no more than FrameMemory::MostAreas of them. They may overlap,
// as an area is drawn whole; two are joined where that adds nothing to draw.
class Areas {
 public:
  explicit Areas(glm::ivec2 size) : screen{Vec2(0), Vec2(size)} {}

  // The whole pixels that it touches.
  void Add(const Rect& bounds) {
    Rect pixels = WholePixels(bounds, screen);
    if (pixels.Area() == 0) return;
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < areas.size(); ++i) {
        if (Growth(areas[i], pixels) > 0) continue;
        pixels = pixels.Joined(areas[i]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        joined = true;
        break;
      }
    }
    areas.push_back(pixels);
    if (std::ssize(areas) > FrameMemory::MostAreas) JoinCheapestPair();
  }

  void AddAll() { areas = {screen}; }

  // Joined further while drawing them in parts would take more draw calls than the list allows.
  std::vector<Rect> Taken(const DrawList& list) {
    float covered = 0;
    for (const Rect& area : areas) covered += area.Area();
    if (covered > FrameMemory::MostOfScreen * screen.Area()) AddAll();
    const int drawn =
        static_cast<int>(std::ranges::count_if(list.batches, [](const Batch& batch) { return batch.quadCount > 0; }));
    while (areas.size() > 1 && DrawCalls(list) > FrameMemory::MostDrawCallsPerBatch * drawn) JoinCheapestPair();
    return std::move(areas);
  }

 private:
  // A ground for each area, and each batch that reaches it.
  int DrawCalls(const DrawList& list) const {
    int calls = 0;
    for (const Rect& area : areas) {
      calls += 1 + static_cast<int>(std::ranges::count_if(list.batches, [&](const Batch& batch) {
                 return batch.quadCount > 0 && batch.bounds.Overlaps(area);
               }));
    }
    return calls;
  }

  // The two that grow the least when joined; what they then meet is joined too.
  void JoinCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const float growth = Growth(areas[i], areas[j]);
        if (growth < least) std::tie(least, first, second) = std::tuple(growth, i, j);
      }
    }
    const Rect joined = areas[first].Joined(areas[second]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    Add(joined);
  }

  Rect screen;
  std::vector<Rect> areas;
};

}  // namespace

// A pixel is drawn the same where the quads over it are the same ones in the same order. So are those over any pixel
// outside the quads that are in one list and not matched in the other, as long as the matched ones keep their order.
std::vector<Rect> FrameMemory::Changes(const DrawList& list, const FrameSetup& setup, int atlasSize) {
  const std::vector<PaintedQuad>& next = list.Painted();
  std::vector<std::uint64_t> nextKeys;
  nextKeys.reserve(next.size());
  for (const PaintedQuad& quad : next) nextKeys.push_back(KeyOf(quad));
  const auto same = [&](std::size_t old, std::size_t now) {
    return lastKeys[old] == nextKeys[now] && Same(last[old], next[now]);
  };
  Areas changed(setup.size);
  // A quad is remembered where it was drawn until it moves further than Unmoved from there. Until then its pixels
  // stay, and an area that draws it again draws it as near to that place.
  std::vector<PaintedQuad> drawn;
  std::vector<std::uint64_t> drawnKeys;
  if (setup != lastSetup || list.RestartsAtlas()) {
    changed.AddAll();
    drawn = next;
    drawnKeys = nextKeys;
  } else {
    drawn.reserve(next.size());
    drawnKeys.reserve(next.size());
    std::size_t old = 0;
    std::size_t now = 0;
    while (old < last.size() && now < next.size()) {
      if (same(old, now)) {
        drawn.push_back(last[old++]);
        drawnKeys.push_back(nextKeys[now++]);
        continue;
      }
      std::size_t skippedOld = 0;
      std::size_t skippedNew = 0;
      for (std::size_t ahead = 1; ahead <= Lookahead; ++ahead) {
        if (old + ahead < last.size() && same(old + ahead, now)) {
          skippedOld = ahead;
          break;
        }
        if (now + ahead < next.size() && same(old, now + ahead)) {
          skippedNew = ahead;
          break;
        }
      }
      // Neither comes again soon: one took the other's place.
      if (skippedOld == 0 && skippedNew == 0) skippedOld = skippedNew = 1;
      for (; skippedOld > 0; --skippedOld) changed.Add(last[old++].bounds);
      for (; skippedNew > 0; --skippedNew) {
        changed.Add(next[now].bounds);
        drawnKeys.push_back(nextKeys[now]);
        drawn.push_back(next[now++]);
      }
    }
    for (; old < last.size(); ++old) changed.Add(last[old].bounds);
    for (; now < next.size(); ++now) {
      changed.Add(next[now].bounds);
      drawnKeys.push_back(nextKeys[now]);
      drawn.push_back(next[now]);
    }

    // New texels in the atlas are read only by quads of this list, but those may be the same as last time's.
    std::vector<Rect> written;
    for (const Batch& batch : list.batches) {
      for (const Patch& patch : batch.patches) {
        written.push_back(
            Rect{Vec2(patch.origin), Vec2(patch.origin + glm::ivec2(patch.bitmap.width, patch.bitmap.height))});
      }
    }
    if (!written.empty()) {
      for (const PaintedQuad& painted : next) {
        if (painted.picture != 0) continue;
        Rect read{painted.quad[0].uv, painted.quad[0].uv};
        for (const Vertex& corner : painted.quad) read = read.Including(corner.uv);
        read = {read.min * float(atlasSize), read.max * float(atlasSize)};
        if (std::ranges::any_of(written, [&](const Rect& patch) { return read.Grown(1).Overlaps(patch); })) {
          changed.Add(painted.bounds);
        }
      }
    }
  }
  last = std::move(drawn);
  lastKeys = std::move(drawnKeys);
  lastSetup = setup;
  return changed.Taken(list);
}

}  // namespace korvane
