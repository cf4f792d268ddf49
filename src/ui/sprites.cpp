/*
 * Paints the sprites from formulas over pixel coordinates, with row 0 at the bottom; Coverage
 * gives the square and its shine the same round outline.
 */
#include "ui/sprites.h"

#include "base/geometry.h"

namespace korvane {
namespace {

// How much of a pixel the rounded square covers.
float Coverage(int x, int y, int size, int radius) {
  // Zero along the straight edges, so only corners are rounded. With radius 10 the corner pixel is
  // 9.5 beyond on both axes, 13.4 in all, and gets no coverage.
  const auto beyondStraightPart = [=](float at) { return std::max({radius - at, at - (size - radius), 0.0f}); };
  return Clamp01(radius - Length({beyondStraightPart(x + 0.5f), beyondStraightPart(y + 0.5f)}) + 0.5f);
}

// A dark lip at the bottom, then brighter with `height`, which is in 0..1.
float BevelLight(float height) {
  return height < 0.12f ? 0.62f : Lerp(0.82f, 1.0f, height);
}

}  // namespace

Sprite MakeRounded(int size, int radius, bool bevel) {
  const auto paint = [=](int x, int y) {
    return Color::Grey(bevel ? BevelLight(y / (size - 1.0f)) : 1).WithAlpha(Coverage(x, y, size, radius));
  };
  return MakeSprite(Bitmap::Painted(size, size, paint), radius);
}

Sprite MakeShine(int size, int radius) {
  const auto paint = [=](int x, int y) {
    const float strip = y / (size - 1.0f) > 0.88f ? 0.5f : 0;
    const float fade = Lerp(1.0f, 0.25f, x / (size - 1.0f));
    return White.WithAlpha(strip * fade * Coverage(x, y, size, radius));
  };
  return MakeSprite(Bitmap::Painted(size, size, paint));
}

Sprite MakeGradient(Color top, Color bottom) {
  constexpr int Rows = 32;
  // Dividing by Rows - 1 lets the first and last rows reach the exact colours.
  return MakeSprite(Bitmap::Painted(1, Rows, [=](int, int y) { return Lerp(bottom, top, y / (Rows - 1.0f)); }));
}

}  // namespace korvane
