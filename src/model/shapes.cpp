/*
 * Holds the catalogue of pieces and draws random variants from it, shifted back so that their
 * offsets start at 0.
 */
#include "model/shapes.h"

#include <algorithm>

#include "base/rng.h"

namespace korvane {

// Adding 1 to the largest offset gives the width because the smallest is 0. An empty shape counts
// as 1 wide.
int Width(const Shape& shape) {
  return shape.empty() ? 1 : std::ranges::max(shape, {}, &GridPos::x).x + 1;
}

int Height(const Shape& shape) {
  return shape.empty() ? 1 : std::ranges::max(shape, {}, &GridPos::y).y + 1;
}

// Turned and mirrored forms are left out, since RandomShape makes them.
const std::vector<Shape> Shapes::Base{
    {{0, 0}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 0}, {2, 0}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}},
    {{0, 0}, {1, 0}, {0, 1}},                                                  // small corner
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},                                          // 2 by 2
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}},                                          // L
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},                                          // T
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},                                          // S
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},                                  // large corner
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},                          // 3 by 2
    {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}},  // 3 by 3
};

Shape Shapes::RandomShape(Rng& rng) {
  Shape shape = rng.Pick(Base);
  const int turns = rng.Next(4);
  const bool mirrored = rng.Next(2) == 0;
  for (GridPos& cell : shape) {
    if (mirrored) cell.x = -cell.x;
    // A quarter turn anticlockwise, with y pointing up: {1, 0} becomes {0, 1}.
    for (int turn = 0; turn < turns; ++turn) cell = {-cell.y, cell.x};
  }
  // Mirroring and turning can make offsets negative. The pair {0, 0}, {1, 0}, mirrored and turned
  // once, is {0, 0}, {0, -1}; taking away the corner {0, -1} gives {0, 1}, {0, 0}.
  const GridPos corner{std::ranges::min(shape, {}, &GridPos::x).x, std::ranges::min(shape, {}, &GridPos::y).y};
  for (GridPos& cell : shape) cell = cell - corner;
  return shape;
}

}  // namespace korvane
