#pragma once

#include "base/layout.h"
#include "engine/label.h"
#include "model/shapes.h"
#include "puzzle/puzzle.h"
#include "ui/kit.h"

namespace korvane {

inline constexpr float SlotSide = 106;
inline constexpr Vec2 RulePosition{0, -584};

// The centre of a cell, from the centre of the plate.
inline Vec2 PCell(GridPos cell) {
  return CellPos(cell) - BoardSize / 2;
}

// From the centre of a shape's origin cell to the centre of its bounding box.
inline Vec2 CenterOffset(const Shape& shape) {
  return Vec2(Width(shape) - 1, Height(shape) - 1) * (Cell / 2);
}

// The lasting nodes of a puzzle screen.
struct PuzzleLayout {
  Node root;
  Button back;
  Button restart;
  Button hint;
  Label rule;
  Label info;
  Node board;
  // The layers of the board, from the back to the front.
  Node underCells;
  Node cells;
  Node overCells;
};

PuzzleLayout BuildPuzzleScreen(const Kit& kit, const Node& canvas, int index, const Puzzle::Def& def);

}  // namespace korvane
