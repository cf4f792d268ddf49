#pragma once

#include <array>

#include "base/geometry.h"

namespace korvane {

// Where a rectangle and its picture are cut so that the picture's border keeps its size and only its middle stretches.
struct NineSlice {
  // The four cuts on each axis, as fractions of the rectangle and of the picture.
  std::array<Vec2, 4> rectCuts;
  std::array<Vec2, 4> pictureCuts;
  // The picture's size at the scale of its border: a unit a pixel, or less where the rectangle is too small for that.
  Vec2 pictureUnits;

  NineSlice(Vec2 rectSize, Vec2 pictureSize, float border) {
    const float scale = std::min(1.0f, std::min(rectSize.x, rectSize.y) / (2 * border));
    pictureUnits = pictureSize * scale;
    rectCuts = Cuts(border * scale / rectSize);
    pictureCuts = Cuts(border / pictureSize);
  }

  // The fraction of the picture that shows at a fraction of the rectangle, along axis 0 or 1.
  float PictureAt(int axis, float at) const {
    const int slice = at < rectCuts[1][axis] ? 0 : at < rectCuts[2][axis] ? 1 : 2;
    const float t = (at - rectCuts[slice][axis]) / (rectCuts[slice + 1][axis] - rectCuts[slice][axis]);
    return Lerp(pictureCuts[slice][axis], pictureCuts[slice + 1][axis], t);
  }

 private:
  static std::array<Vec2, 4> Cuts(Vec2 border) { return {Vec2(0), border, 1.0f - border, Vec2(1)}; }
};

}  // namespace korvane
