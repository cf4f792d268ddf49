/*
 * Gives each side of a cell that has no neighbour in the set four dashes of its own, so that sides
 * between two cells of the set stay bare.
 */
#include "ui/dashed_outline.h"

#include "base/layout.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr float DashLength = 0.15f * Cell;
constexpr float DashThickness = 8;

}  // namespace

void DashedOutline(const std::string& name, const Node& parent, CellMask cells, Color color,
                   Vec2 (*centerOf)(GridPos)) {
  for (const GridPos cell : CellsOf(cells)) {
    for (const Direction side : AllDirections) {
      if (Has(cells, cell + side)) continue;
      const Vec2 edge = centerOf(cell) + Vec2(side.dx, side.dy) * ((Cell - DashThickness) / 2);
      const Vec2 size = side.dx != 0 ? Vec2(DashThickness, DashLength) : Vec2(DashLength, DashThickness);
      // Dashes are a quarter cell apart and 0.15 of a cell long. The outer ones end 0.05 short of
      // the corner, so the gap of 0.1 also holds between adjoining cells.
      for (const float quarters : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        NewRect(name, parent, color, size, edge + Vec2(side.dy, side.dx) * (quarters * Cell / 4));
      }
    }
  }
}

}  // namespace korvane
