#pragma once

#include <cmath>

#include "base/geometry.h"
#include "base/grid.h"

// The measures that several screens share, in canvas units.
namespace korvane {

inline constexpr Vec2 ReferenceSize{1080, 2250};

inline constexpr float Cell = 116;
inline constexpr float BoardSize = N * Cell;
inline constexpr float BoardY = 20;
inline constexpr float TrayScale = 0.5f;
inline constexpr float TrayY = 200;
inline constexpr Vec2 GoalCard{1000, 130};
inline constexpr Vec2 GoalLabel{960, 124};

// The centre of a cell, from the board's bottom-left corner.
inline Vec2 CellPos(GridPos cell) {
  return {(cell.x + 0.5f) * Cell, (cell.y + 0.5f) * Cell};
}

// The cell under a board point; it may lie off the board.
inline GridPos CellAt(Vec2 point) {
  return {static_cast<int>(std::floor(point.x / Cell)), static_cast<int>(std::floor(point.y / Cell))};
}

}  // namespace korvane
