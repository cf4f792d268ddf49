#include "engine/render/brush.h"

#include <glm/common.hpp>

#include <cmath>

#include "engine/render/filters.h"

namespace korvane {
namespace {

constexpr float HalfPixel = 0.5f;
// So near a whole pixel a linear filter reads a texel alone but for a share that rounds away.
constexpr float WholeTolerance = 1.0f / 1024;
// A coverage so near whole, or none, changes no colour by a level.
constexpr float CoverageTolerance = 1.0f / 1024;
// Each part of a cut quad costs the game and a software driver about as much as working out the coverage of some
// hundreds of pixels, so only a quad with this many for each part more is cut.
constexpr float PixelsPerPart = 512;

bool IsWhole(Vec2 value) {
  return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(WholeTolerance)));
}

// Each channel of the picture's texel times the colour's, as the device multiplies them.
Pixel Tinted(Pixel texel, Pixel color) {
  const auto times = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
  return {times(texel.r, color.r), times(texel.g, color.g), times(texel.b, color.b), times(texel.a, color.a)};
}

// Premultiplied, so all of it is scaled.
Pixel Covered(Pixel color, float coverage) {
  const auto times = [=](std::uint8_t channel) { return static_cast<std::uint8_t>(std::lround(channel * coverage)); };
  return {times(color.r), times(color.g), times(color.b), times(color.a)};
}

// Where a quad is cut, how far up it the cut lies, from 0 at its bottom to 1 at its top.
float Along(float y, float bottom, float top) {
  return top == bottom ? 0 : (y - bottom) / (top - bottom);
}

// The part of the picture where a linear filter may read a texel that is not clear, as it reads those within one texel
// of a pixel's middle. Beyond it a pixel's colour is clear, and adds nothing to what is under it.
Rect DrawnPart(const Region& region) {
  const Vec2 texel = 1.0f / region.size;
  return {glm::max(region.content.min - texel, 0.0f), glm::min(region.content.max + texel, 1.0f)};
}

}  // namespace

Pixel Brush::Shade::At(float along) const {
  if (bottom == top) return bottom;
  const auto mixed = [=](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), along)));
  };
  return {mixed(bottom.r, top.r), mixed(bottom.g, top.g), mixed(bottom.b, top.b), mixed(bottom.a, top.a)};
}

Brush::Shade Brush::Shade::Covered(float coverage) const {
  return {korvane::Covered(bottom, coverage), korvane::Covered(top, coverage)};
}

Brush::Brush(DrawList& list, const Affine& toWorld, Edges edges, Texels texels, Texture texture)
    : list(list),
      toWorld(toWorld),
      edges(edges),
      texels(texels),
      texture(std::move(texture)),
      pixelsPerUnit(std::abs(toWorld.Determinant()) / Vec2(Length(toWorld.yAxis), Length(toWorld.xAxis))) {}

void Brush::Fill(const Rect& rect, const Region& region, Pixel color) const {
  if (glm::any(glm::lessThanEqual(region.content.Size(), Vec2(0)))) return;
  const int first = list.QuadsAdded();
  FillQuads(rect, region, color);
  for (const Rect& part : region.OpaqueParts()) {
    if (const std::optional<Rect> covered = OpaquePixels(rect, part, color)) list.AddCover(*covered, first);
  }
}

void Brush::FillQuads(const Rect& rect, const Region& region, Pixel color) const {
  const Rect drawn = DrawnPart(region);
  if (region.core && HasLargeCore(rect, drawn, *region.core)) {
    const Rect& part = region.core->part;
    const std::array<Vec2, 4> fractions{drawn.min, part.min, part.max, drawn.max};
    std::array<Cut, 4> cuts;
    for (int i = 0; i < std::ssize(cuts); ++i) cuts[i] = CutAt(rect, region, fractions[i], fractions[i]);
    cuts[1].between = cuts[2].between = glm::bvec2(true);
    if (edges == Edges::Smooth) Widen(cuts.front(), cuts.back(), region, rect.Size(), drawn);
    // A core that reaches an edge of what is drawn reaches it as widened, and leaves no cell beyond it.
    for (int axis = 0; axis < 2; ++axis) {
      if (part.min[axis] <= drawn.min[axis]) TakeAxis(cuts[1], cuts[0], axis);
      if (part.max[axis] >= drawn.max[axis]) TakeAxis(cuts[2], cuts[3], axis);
    }
    FillGrid(cuts, color, &*region.core);
    return;
  }
  Cut min = CutAt(rect, region, drawn.min, drawn.min);
  Cut max = CutAt(rect, region, drawn.max, drawn.max);
  if (edges == Edges::Smooth) Widen(min, max, region, rect.Size(), drawn);
  AddQuad(min, max, min, max, color, texels, !IsTexelForPixel(rect, region));
}

void Brush::FillSliced(const Rect& rect, const Region& region, const NineSlice& slices, Pixel color) const {
  std::array<Cut, 4> cuts;
  for (int i = 0; i < std::ssize(cuts); ++i) cuts[i] = CutAt(rect, region, slices.rectCuts[i], slices.pictureCuts[i]);
  cuts[1].between = cuts[2].between = glm::bvec2(true);
  const bool plainMiddle = region.core && region.core->texel == region.core->top &&
                           region.core->part.Contains(slices.pictureCuts[1]) &&
                           region.core->part.Contains(slices.pictureCuts[2]);
  if (edges == Edges::Smooth) Widen(cuts.front(), cuts.back(), region, slices.pictureUnits);
  FillGrid(cuts, color, plainMiddle ? &*region.core : nullptr, true);
}

// The middle cell is drawn plain if it is all of one texel, or not at all if that is clear, or in a colour that changes
// evenly up it where its rows do; so is the middle of a side of a sliced picture where it reads as the one texel. The
// cells do not overlap, so those come last, and join a batch of plain quads that is already there.
void Brush::FillGrid(const std::array<Cut, 4>& cuts, Pixel color, const Uniform* middle, bool sliced) const {
  // Side cells in the order of the loop below: at the first rows, the first and the last columns, the last rows.
  const auto isPlain = [&](int x, int y) {
    if (!middle) return false;
    if (x == 2 && y == 2) return true;
    const int side = y == 1 ? 0 : y == 3 ? 3 : x == 1 ? 1 : 2;
    return sliced && (x == 2 || y == 2) && middle->sides[side];
  };
  // A core may reach an edge, and leave no cell beyond it.
  const auto isEmpty = [&](int x, int y) {
    return cuts[x - 1].local.x == cuts[x].local.x || cuts[y - 1].local.y == cuts[y].local.y;
  };
  for (int y = 1; y < std::ssize(cuts); ++y) {
    for (int x = 1; x < std::ssize(cuts); ++x) {
      if (!isPlain(x, y) && !isEmpty(x, y)) AddQuad(cuts[x - 1], cuts[x], cuts[y - 1], cuts[y], color, texels);
    }
  }
  // What is clear changes nothing under it.
  // Only a middle of one texel has plain sides, so each plain cell takes the middle's shade.
  if (!middle) return;
  const Shade shade(Tinted(middle->texel, color), Tinted(middle->top, color));
  if (shade.IsClear()) return;
  for (int y = 1; y < std::ssize(cuts); ++y) {
    for (int x = 1; x < std::ssize(cuts); ++x) {
      if (!isPlain(x, y) || isEmpty(x, y)) continue;
      Cut left = cuts[x - 1];
      Cut right = cuts[x];
      Cut bottom = cuts[y - 1];
      Cut top = cuts[y];
      left.uv = right.uv = bottom.uv = top.uv = middle->whiteUv;
      AddQuad(left, right, bottom, top, shade, Texels::None);
    }
  }
}

// Only so large a core is worth the eight quads around it. Small ones join a batch of plain quads that others began.
// One that reaches beyond the part that is drawn, as a clear one beside what a picture shows may, is left out with the
// rest of what is clear.
bool Brush::HasLargeCore(const Rect& rect, const Rect& drawn, const Uniform& core) const {
  constexpr float FewestPlainPixels = 32 * 32;
  if (!drawn.Contains(core.part.min) || !drawn.Contains(core.part.max)) return false;
  const Vec2 size = rect.Size() * core.part.Size();
  return std::abs(toWorld.Determinant()) * size.x * size.y >= FewestPlainPixels;
}

void Brush::FillRamp(const Rect& rect, const Region& white, std::span<const Pixel> straight, Pixel color) const {
  const int texels = static_cast<int>(straight.size());
  const float step = rect.Size().y / texels;
  const auto level = [&](int texel) {
    return texel < 0 ? rect.min.y : texel >= texels ? rect.max.y : rect.min.y + (texel + 0.5f) * step;
  };
  const Vec2 uv = white.uv.Center();
  for (int band = 0; band <= texels; ++band) {
    const float bottom = level(band - 1);
    const float top = level(band);
    if (top <= bottom) continue;
    const Pixel below = Tinted(Premultiplied(straight[std::max(band - 1, 0)]), color);
    const Pixel above = Tinted(Premultiplied(straight[std::min(band, texels - 1)]), color);
    const auto corner = [&](float x, float y, Pixel tint) { return Vertex{toWorld({x, y}), uv, glm::vec4(1), tint}; };
    const bool opaque = below.a == 255 && above.a == 255;
    AddQuad({corner(rect.min.x, bottom, below), corner(rect.max.x, bottom, below), corner(rect.min.x, top, above),
             corner(rect.max.x, top, above)},
            opaque ? Needs::None : Needs::Blending);
  }
}

// Where an opaque part of the picture is drawn at full coverage in an opaque colour, what is under it does not show.
std::optional<Rect> Brush::OpaquePixels(const Rect& rect, const Rect& part, Pixel color) const {
  if (color.a < 255 || !toWorld.IsUpright()) return std::nullopt;
  const auto world = [&](Vec2 a, Vec2 b) {
    const Vec2 from = toWorld(a);
    const Vec2 to = toWorld(b);
    return Rect{glm::min(from, to), glm::max(from, to)};
  };
  Rect covered = world(glm::mix(rect.min, rect.max, part.min), glm::mix(rect.min, rect.max, part.max));
  if (edges == Edges::Smooth) {
    // A pixel is covered whole where its middle is half a pixel or more within the rectangle.
    covered = covered.Intersected(world(rect.min, rect.max).Grown(-HalfPixel));
  }
  if (covered.Area() <= 0) return std::nullopt;
  return covered;
}

Brush::Cut Brush::CutAt(const Rect& rect, const Region& region, Vec2 ofRect, Vec2 ofPicture) const {
  Cut cut{glm::mix(rect.min, rect.max, ofRect), glm::mix(region.uv.min, region.uv.max, ofPicture), Vec2(1), Vec2(1)};
  if (edges == Edges::Smooth) {
    cut.insideMin = (cut.local - rect.min) * pixelsPerUnit + HalfPixel;
    cut.insideMax = (rect.max - cut.local) * pixelsPerUnit + HalfPixel;
  }
  return cut;
}

void Brush::TakeAxis(Cut& cut, const Cut& from, int axis) {
  cut.local[axis] = from.local[axis];
  cut.uv[axis] = from.uv[axis];
  cut.insideMin[axis] = from.insideMin[axis];
  cut.insideMax[axis] = from.insideMax[axis];
  cut.between[axis] = from.between[axis];
}

void Brush::Widen(Cut& min, Cut& max, const Region& region, Vec2 pictureUnits, const Rect& part) const {
  const Vec2 units = HalfPixel / pixelsPerUnit;
  // The picture goes on into the margin, but by one texel at most.
  const Vec2 uv = region.uv.Size() * glm::min(units / pictureUnits, 1.0f / region.size);
  // A cut within the rectangle is no edge of it: it stays, with the coverage that the whole rectangle has there.
  const Vec2 down = -Vec2(glm::lessThanEqual(part.min, Vec2(0)));
  const Vec2 up(glm::greaterThanEqual(part.max, Vec2(1)));
  const auto moved = [&](const Cut& cut, Vec2 by) {
    return Cut{cut.local + units * by, cut.uv + uv * by, cut.insideMin + HalfPixel * by,
               cut.insideMax - HalfPixel * by};
  };
  min = moved(min, down);
  max = moved(max, up);
}

void Brush::AddQuad(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top, Shade shade, Texels texels,
                    bool filtered) const {
  Needs needs = Needs::None;
  if (texels != Texels::None) needs = filtered ? Needs::Texels | Needs::Filtering : Needs::Texels;
  if (texels == Texels::SeeThrough || !shade.IsOpaque()) needs = needs | Needs::Blending;
  if (IsInside(left, right, bottom, top)) return AddQuad(left, right, bottom, top, shade, needs);

  // The parts that are not covered whole need blending.
  needs = needs | Needs::Blending;
  if (toWorld.IsUpright()) {
    const Runs rows = RunsBetween(bottom, top, 1);
    const Runs columns = RunsBetween(left, right, 0);
    const Vec2 size = glm::abs(toWorld.Turn(Vec2(right.local.x - left.local.x, top.local.y - bottom.local.y)));
    if (size.x * size.y >= PixelsPerPart * (rows.count * columns.count - 1)) {
      for (const Run& row : rows.All()) {
        const Shade rowShade(shade.At(Along(row.from.local.y, bottom.local.y, top.local.y)),
                             shade.At(Along(row.to.local.y, bottom.local.y, top.local.y)));
        for (const Run& column : columns.All()) {
          const Shade part = rowShade.Covered(column.coverage * row.coverage);
          // One that is covered whole needs no blending unless its texels do.
          const bool opaque = part.IsOpaque() && texels != Texels::SeeThrough;
          if (!part.IsClear()) {
            AddQuad(column.from, column.to, row.from, row.to, part, opaque ? Without(needs, Needs::Blending) : needs);
          }
        }
      }
      return;
    }
  }
  AddQuad(left, right, bottom, top, shade, needs | Needs::Coverage);
}

void Brush::AddQuad(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top, Shade shade,
                    Needs needs) const {
  const auto corner = [&](const Cut& x, const Cut& y, Pixel color) {
    return Vertex{toWorld({x.local.x, y.local.y}),
                  {x.uv.x, y.uv.y},
                  {x.insideMin.x, y.insideMin.y, x.insideMax.x, y.insideMax.y},
                  color};
  };
  AddQuad({corner(left, bottom, shade.bottom), corner(right, bottom, shade.bottom), corner(left, top, shade.top),
           corner(right, top, shade.top)},
          needs);
}

// A pixel is drawn if its middle is in the quad, and the coverage there, which is linear in it, stands for all of it.
// Only a pixel within one of either cut may be partly covered.
Brush::Runs Brush::RunsBetween(const Cut& from, const Cut& to, int axis) const {
  const float scale = axis == 0 ? toWorld.xAxis.x : toWorld.yAxis.y;
  const float start = toWorld.origin[axis] + scale * from.local[axis];
  const float end = toWorld.origin[axis] + scale * to.local[axis];
  const auto at = [&](float world) { return (world - start) / (end - start); };
  const auto coverage = [&](float middle) {
    const float t = at(middle);
    const float sides = std::min(glm::mix(from.insideMin[axis], to.insideMin[axis], t), 1.0f) +
                        std::min(glm::mix(from.insideMax[axis], to.insideMax[axis], t), 1.0f);
    // The sides are interpolated, and rounding would part pixels that are alike.
    const float covered = sides - 1;
    return covered > 1 - CoverageTolerance ? 1 : covered < CoverageTolerance ? 0 : covered;
  };
  const auto cut = [&](float world) {
    const float t = at(world);
    return Cut{glm::mix(from.local, to.local, t), glm::mix(from.uv, to.uv, t), Vec2(1), Vec2(1)};
  };
  // The pixels whose middles lie from the lower cut up to the upper one.
  const float first = std::ceil(std::min(start, end) - HalfPixel);
  const float last = std::ceil(std::max(start, end) - HalfPixel) - 1;
  Runs runs;
  float begun = first;
  float reached = first;
  const auto add = [&](float pixel, float past, float covered) {
    if (covered <= 0) return;
    if (runs.count == 0) begun = pixel;
    reached = past;
    if (runs.count > 0 && runs.runs[runs.count - 1].coverage == covered) {
      runs.runs[runs.count - 1].to = cut(past);
    } else {
      runs.runs[runs.count++] = {cut(pixel), cut(past), covered};
    }
  };
  for (float pixel = first; pixel <= last; ++pixel) {
    // Those more than a pixel within both cuts are whole.
    if (pixel == first + 2 && last - 2 > pixel) {
      add(pixel, last - 1, 1);
      pixel = last - 2;
      continue;
    }
    add(pixel, pixel + 1, coverage(pixel + HalfPixel));
  }
  // A run that reaches a cut between two cells ends on it, not on its pixel's edge, as the other cell does if it is
  // drawn whole. A driver may round a cut that lies a hair from a pixel's middle onto it, and then gives that pixel to
  // one of the quads that share the cut; decided here, it could fall to neither cell, or to both.
  if (runs.count == 0) return runs;
  const bool ascending = start <= end;
  const Cut& low = ascending ? from : to;
  const Cut& high = ascending ? to : from;
  const auto onCut = [](const Cut& at) { return Cut{at.local, at.uv, Vec2(1), Vec2(1)}; };
  if (begun == first && low.between[axis]) runs.runs[0].from = onCut(low);
  if (reached == last + 1 && high.between[axis]) runs.runs[runs.count - 1].to = onCut(high);
  return runs;
}

// The coverage is linear in a quad, so where it is whole at the corners it is whole everywhere.
bool Brush::IsInside(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top) const {
  if (edges == Edges::Hard) return true;
  return std::min({left.insideMin.x, left.insideMax.x, right.insideMin.x, right.insideMax.x, bottom.insideMin.y,
                   bottom.insideMax.y, top.insideMin.y, top.insideMax.y}) >= 1;
}

// Upright, on whole pixels and as large as the region, which begins at a texel's edge: each pixel's middle is then a
// texel's.
bool Brush::IsTexelForPixel(const Rect& rect, const Region& region) const {
  if (edges == Edges::Smooth || !toWorld.IsUpright()) return false;
  const Vec2 min = toWorld(rect.min);
  const Vec2 max = toWorld(rect.max);
  const Vec2 firstTexel = region.uv.min * region.size / region.uv.Size();
  const Vec2 sizeError = glm::abs(glm::abs(max - min) - region.size);
  return IsWhole(min) && IsWhole(max) && IsWhole(firstTexel) &&
         glm::all(glm::lessThan(sizeError, Vec2(WholeTolerance)));
}

void Brush::AddQuad(const Quad& quad, Needs needs) const {
  list.Add(quad, texture, needs, AreaOf(quad));
}

}  // namespace korvane
