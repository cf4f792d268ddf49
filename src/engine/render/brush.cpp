#include "engine/render/brush.h"

#include <glm/common.hpp>

namespace korvane {
namespace {

constexpr float HalfPixel = 0.5f;

}  // namespace

Brush::Brush(DrawList& list, const Affine& toWorld, Edges edges, Texture texture)
    : list(list),
      toWorld(toWorld),
      edges(edges),
      texture(std::move(texture)),
      pixelsPerUnit(std::abs(toWorld.Determinant()) / Vec2(Length(toWorld.yAxis), Length(toWorld.xAxis))) {}

void Brush::Fill(const Rect& rect, const Region& region, Pixel color) const {
  const Cut min = CutAt(rect, region, Vec2(0), Vec2(0), -HalfPixel);
  const Cut max = CutAt(rect, region, Vec2(1), Vec2(1), HalfPixel);
  AddQuad(min, max, min, max, color);
}

void Brush::FillSliced(const Rect& rect, const Region& region, const NineSlice& slices, Pixel color) const {
  constexpr std::array Margins{-HalfPixel, 0.0f, 0.0f, HalfPixel};
  std::array<Cut, Margins.size()> cuts;
  for (int i = 0; i < std::ssize(cuts); ++i) {
    cuts[i] = CutAt(rect, region, slices.rectCuts[i], slices.pictureCuts[i], Margins[i]);
  }
  for (int y = 1; y < std::ssize(cuts); ++y) {
    for (int x = 1; x < std::ssize(cuts); ++x) AddQuad(cuts[x - 1], cuts[x], cuts[y - 1], cuts[y], color);
  }
}

Brush::Cut Brush::CutAt(const Rect& rect, const Region& region, Vec2 ofRect, Vec2 ofPicture, float margin) const {
  const Vec2 local = glm::mix(rect.min, rect.max, ofRect);
  const Vec2 uv = glm::mix(region.uv.min, region.uv.max, ofPicture);
  if (edges == Edges::Hard) return {local, uv, Vec2(1), Vec2(1)};

  const Vec2 pixels = rect.Size() * pixelsPerUnit;
  const Vec2 fromMin = ofRect * pixels + margin;
  // The picture goes on into the margin, but never past its gutter.
  const Vec2 beyond = margin / glm::max(pixels, region.size * HalfPixel);
  return {local + margin / pixelsPerUnit, uv + beyond * region.uv.Size(), fromMin + HalfPixel,
          pixels - fromMin + HalfPixel};
}

void Brush::AddQuad(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top, Pixel color) const {
  const auto corner = [&](const Cut& x, const Cut& y) {
    return Vertex{toWorld({x.local.x, y.local.y}),
                  {x.uv.x, y.uv.y},
                  {x.insideMin.x, y.insideMin.y, x.insideMax.x, y.insideMax.y},
                  color};
  };
  list.Add({corner(left, bottom), corner(right, bottom), corner(left, top), corner(right, top)}, texture);
}

}  // namespace korvane
