#pragma once

#include "base/geometry.h"

namespace korvane {

// Takes points from one space into another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const { return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)}; }

  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // Neither turned nor sheared.
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  // A space scaled to nothing has no inverse; every point then goes to its origin.
  bool IsFlat() const { return Determinant() == 0; }
  Vec2 Back(Vec2 point) const {
    if (IsFlat()) return Vec2(0);
    const Vec2 d = point - origin;
    return Vec2(d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y) / Determinant();
  }
};

}  // namespace korvane
