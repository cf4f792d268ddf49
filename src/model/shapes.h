#pragma once

#include <vector>

#include "base/grid.h"

namespace korvane {

class Rng;

// The cells of a piece as offsets from its origin, the smallest x and the smallest y being 0. Their order is kept.
using Shape = std::vector<GridPos>;

int Width(const Shape& shape);
int Height(const Shape& shape);

// The catalogue that pieces are dealt from.
namespace Shapes {

extern const std::vector<Shape> Base;

// A base shape, turned and mirrored at random.
Shape RandomShape(Rng& rng);

}  // namespace Shapes
}  // namespace korvane
