#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "base/grid.h"
#include "model/shapes.h"

// Sets of cells as 64 bits, for the searches that try thousands of positions within a frame.
namespace korvane {

// Bit i stands for AllCells[i].
using CellMask = std::uint64_t;

constexpr int BitIndex(GridPos cell) {
  return cell.x * N + cell.y;
}
constexpr CellMask MaskOf(GridPos cell) {
  return CellMask{1} << BitIndex(cell);
}
constexpr bool Has(CellMask mask, GridPos cell) {
  return OnBoard(cell) && (mask & MaskOf(cell)) != 0;
}
// The first cell of a set that is not empty.
constexpr GridPos FirstCell(CellMask mask) {
  return AllCells[std::countr_zero(mask)];
}
constexpr CellMask RowMask(int y) {
  return CellMask{0x0101010101010101} << y;
}
constexpr CellMask ColumnMask(int x) {
  return CellMask{0xFF} << x * N;
}

// Every cell moved by one; those that leave the board are dropped.
constexpr CellMask Shifted(CellMask mask, Direction direction) {
  if (direction.dx != 0) return direction.dx > 0 ? mask << N : mask >> N;
  return direction.dy > 0 ? (mask & ~RowMask(N - 1)) << 1 : (mask & ~RowMask(0)) >> 1;
}

// The cells of the rows that `mask` fills.
constexpr CellMask FullRows(CellMask mask) {
  for (int columns : {4, 2, 1}) mask &= mask >> columns * N;
  return mask * RowMask(0);
}

// The cells of the columns that `mask` fills.
constexpr CellMask FullColumns(CellMask mask) {
  for (int rows : {4, 2, 1}) mask &= mask >> rows;
  return (mask & RowMask(0)) * ColumnMask(0);
}

constexpr CellMask FullLines(CellMask mask) {
  return FullRows(mask) | FullColumns(mask);
}
constexpr int CountFullLines(CellMask mask) {
  return (std::popcount(FullRows(mask)) + std::popcount(FullColumns(mask))) / N;
}

// The cells of a set for a range-based for, in the order of AllCells.
struct CellsOf {
  CellMask rest;

  constexpr CellsOf begin() const { return *this; }
  constexpr CellsOf end() const { return {0}; }
  constexpr GridPos operator*() const { return FirstCell(rest); }
  constexpr void operator++() { rest &= rest - 1; }
  friend constexpr bool operator==(CellsOf, CellsOf) = default;
};

// A shape made ready to be tried at every origin at once.
class ShapeMask {
 public:
  ShapeMask() = default;
  explicit ShapeMask(const Shape& shape) {
    for (GridPos offset : shape) {
      if (OnBoard(offset)) cells |= MaskOf(offset);
    }
    const GridPos last{N - Width(shape), N - Height(shape)};
    for (GridPos origin : AllCells) {
      if (origin.x <= last.x && origin.y <= last.y) onBoard |= MaskOf(origin);
    }
  }

  int Size() const { return std::popcount(cells); }
  CellMask At(GridPos origin) const { return cells << BitIndex(origin); }

  // The origins at which the shape lies wholly inside `free`.
  CellMask Origins(CellMask free) const {
    CellMask origins = onBoard;
    for (CellMask rest = cells; rest != 0; rest &= rest - 1) origins &= free >> std::countr_zero(rest);
    return origins;
  }

  friend bool operator==(const ShapeMask&, const ShapeMask&) = default;

 private:
  CellMask cells = 0;
  CellMask onBoard = 0;  // the origins from which it does not overhang an edge
};

}  // namespace korvane
