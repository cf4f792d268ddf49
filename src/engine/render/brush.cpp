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
  Cut min = CutAt(rect, region, Vec2(0), Vec2(0));
  Cut max = CutAt(rect, region, Vec2(1), Vec2(1));
  if (edges == Edges::Smooth) Widen(min, max, region, rect.Size());
  AddQuad(min, max, min, max, color);
}

void Brush::FillSliced(const Rect& rect, const Region& region, const NineSlice& slices, Pixel color) const {
  std::array<Cut, 4> cuts;
  for (int i = 0; i < std::ssize(cuts); ++i) cuts[i] = CutAt(rect, region, slices.rectCuts[i], slices.pictureCuts[i]);
  if (edges == Edges::Smooth) Widen(cuts.front(), cuts.back(), region, slices.pictureUnits);
  for (int y = 1; y < std::ssize(cuts); ++y) {
    for (int x = 1; x < std::ssize(cuts); ++x) AddQuad(cuts[x - 1], cuts[x], cuts[y - 1], cuts[y], color);
  }
}

Brush::Cut Brush::CutAt(const Rect& rect, const Region& region, Vec2 ofRect, Vec2 ofPicture) const {
  Cut cut{glm::mix(rect.min, rect.max, ofRect), glm::mix(region.uv.min, region.uv.max, ofPicture), Vec2(1), Vec2(1)};
  if (edges == Edges::Smooth) {
    cut.insideMin = (cut.local - rect.min) * pixelsPerUnit + HalfPixel;
    cut.insideMax = (rect.max - cut.local) * pixelsPerUnit + HalfPixel;
  }
  return cut;
}

void Brush::Widen(Cut& min, Cut& max, const Region& region, Vec2 pictureUnits) const {
  const Vec2 units = HalfPixel / pixelsPerUnit;
  // The picture goes on into the margin, but by one texel at most.
  const Vec2 uv = region.uv.Size() * glm::min(units / pictureUnits, 1.0f / region.size);
  min = {min.local - units, min.uv - uv, min.insideMin - HalfPixel, min.insideMax + HalfPixel};
  max = {max.local + units, max.uv + uv, max.insideMin + HalfPixel, max.insideMax - HalfPixel};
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
