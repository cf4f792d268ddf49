#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/board.h"
#include "model/challenge.h"

namespace korvane {

// Everything that the little block weighs before he acts, and the questions that he asks about it.
struct Situation {
  Board board;
  Challenge rules;
  bool endless = false;
  int score = 0;
  int tilts = 0;
  float timeLeft = 0;
  // The pieces in the tray, he himself aside.
  std::vector<DealtShape> trayLeft;

  // His own, while he is on the board.
  std::optional<GridPos> cell;
  bool inTray = false;
  int trust = 0;
  bool named = false;
  bool armor2 = false;
  bool backstageFound = false;
  // He has stolen seconds in this level.
  bool timeTaken = false;
  // He made the player lose the story level before this one.
  bool lossLastLevel = false;

  bool SwipeInHand() const { return rules.swipe != SwipeRule::None && tilts > 0; }
  bool InTrouble() const;
  // The first fall is followed by a walk that keeps pace with the score, so it needs a score to reach.
  bool FloorMayBreak() const { return backstageFound || rules.goal == Goal::Score; }

  // Neither of these is ever his own block.
  bool Movable(GridPos at) const { return board.cells[at] != 0 && board.armor[at] == 0 && at != cell; }
  bool Armored(GridPos at) const { return board.armor[at] != 0 && at != cell; }

  // Whether the row or the column of a cell is on its way to a steel line.
  bool InSteel(GridPos at) const;
  // The cells that are `ok` in the fullest unfinished line that has one and holds at least `minCount` blocks.
  std::vector<GridPos> FullestLine(int minCount, const std::function<bool(GridPos)>& ok) const;

  // These judge a changed copy of the board.
  bool AnyPieceFits(const Board& after) const;
  bool StillPlayable(const Board& after) const;
  bool SpoilsSteel(const Board& after) const;
};

// A row or a column.
struct BoardLine {
  bool row = false;
  int index = 0;

  constexpr GridPos operator[](int i) const { return LineCell(row, index, i); }
  constexpr bool Holds(GridPos cell) const { return (row ? cell.y : cell.x) == index; }
  std::vector<GridPos> CellsWhere(const std::function<bool(GridPos)>& ok) const;
};

// Row 0, column 0, row 1 and so on.
inline constexpr auto AllLines = [] {
  std::array<BoardLine, 2 * N> lines;
  for (int i = 0; i < 2 * N; ++i) lines[i] = {.row = i % 2 == 0, .index = i / 2};
  return lines;
}();

std::vector<GridPos> CellsWhere(const std::function<bool(GridPos)>& ok);
std::vector<GridPos> Empties(const Board& board);
// Whether the row or the column of a cell is full.
bool FullLine(const Board& board, GridPos cell);

}  // namespace korvane
