#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/grid.h"
#include "model/shapes.h"

namespace korvane {

// Cell `i` of row `index`, counted from the left, or of column `index`, counted from the bottom.
constexpr GridPos LineCell(bool row, int index, int i) {
  return row ? GridPos{i, index} : GridPos{index, i};
}

// The playing field: its blocks, their armor and the hole in the floor. To look ahead, play on a copy.
class Board {
 public:
  static constexpr int NoHole = -1;

  struct Move {
    GridPos from;
    GridPos to;

    friend bool operator==(const Move&, const Move&) = default;
  };

  struct Line {
    bool row = false;
    int index = 0;
    int color = 0;  // 0 when the line mixes colours
    bool steel = false;

    friend bool operator==(const Line&, const Line&) = default;
  };

  struct Clear {
    int lines = 0;
    std::vector<GridPos> removed;
    std::vector<GridPos> unarmored;  // blocks that lost their armor and stayed
  };

  Grid<int> cells;     // 0 for an empty cell, else a colour from 1
  Grid<int> armor;     // 0 for none, else the id of a group that slides as one
  int holeX = NoHole;  // the hole is always in the bottom row

  bool HasHole() const { return holeX >= 0; }
  bool IsHole(GridPos cell) const { return cell.y == 0 && cell.x == holeX; }
  // On the board, empty and not the hole.
  bool IsFree(GridPos cell) const { return OnBoard(cell) && cells[cell] == 0 && !IsHole(cell); }
  // The blocks in a row or a column; the hole counts as one.
  int Count(bool row, int index) const;

  bool CanPlace(const Shape& shape, GridPos origin) const;
  bool CanPlaceAnywhere(const Shape& shape) const;
  // Throws when the colour is 0 or the shape does not fit.
  void Place(const Shape& shape, GridPos origin, int color, bool armored);

  bool CanSlide(Direction direction) const;
  // Slides every block as far as it goes. Those that leave through the hole are in Fell() instead of the result.
  std::vector<Move> Slide(Direction direction);
  // Where the blocks that the last slide dropped through the hole had stood, in the order of their fall.
  const std::vector<GridPos>& Fell() const { return fell; }

  // Full lines lose their blocks. An armored block loses only its armor, unless its whole line is armored.
  Clear ClearLines();
  // These three describe the last clear.
  const std::vector<Line>& ClearedLines() const { return clearedLines; }
  int SteelLines() const;
  int OneColorLines() const;

  // Does nothing unless `from` is armored and `to` holds a block.
  void StealArmor(GridPos from, GridPos to);
  void RemoveArmor(GridPos cell);
  // Does nothing unless the cell holds an unarmored block.
  void ArmorBlock(GridPos cell);
  // False, with nothing changed, unless an unarmored block goes to a free cell.
  bool MoveBlock(GridPos from, GridPos to);
  void RemoveBlock(GridPos cell);

  // The colours, then the armor ids, joined by commas. The hole is no part of the code.
  std::string Encode() const;
  // False, with nothing changed, when the code is malformed.
  bool Decode(std::string_view code, int maxColor);
  // Empties the board and mends its floor.
  void Reset();

 private:
  bool Free(GridPos cell, int ownId) const;
  bool ShapeFree(int id, Direction direction) const;
  bool Falls(GridPos cell, Direction direction) const;
  bool Step(Direction direction, Grid<GridPos>& start);
  void MoveCell(GridPos from, Direction direction, Grid<GridPos>& start);
  void Scan(int index, bool row);
  int FreshArmorId();
  void Relabel(GridPos cell, int from, int to);

  int nextArmorId = 1;
  std::vector<GridPos> fell;
  std::vector<Line> clearedLines;
};

}  // namespace korvane
