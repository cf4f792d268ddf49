/*
 * Answers questions about a board: which lines are fullest or armored throughout, whether the
 * remaining pieces fit, and what a changed copy would spoil. The line searches go through
 * BoardLine::CellsWhere, which filters the whole board, so cells come in the order of AllCells.
 */
#include "story/situation.h"

#include <algorithm>

namespace korvane {
namespace {

// With fewer empty cells than this, the player could do with a hand.
constexpr std::size_t RoomyBoard = 39;

bool Plain(const Board& board, BoardLine line) {
  return !line.CellsWhere([&](GridPos at) { return board.cells[at] != 0 && board.armor[at] == 0; }).empty();
}

bool SteelLine(const Board& board, BoardLine line) {
  // The count is needed because Plain is also false for an empty line.
  return board.Count(line.row, line.index) >= 2 && !Plain(board, line);
}

}  // namespace

bool Situation::InTrouble() const {
  return !SwipeInHand() || Empties(board).size() < RoomyBoard;
}

bool Situation::InSteel(GridPos at) const {
  return SteelLine(board, {true, at.y}) || SteelLine(board, {false, at.x});
}

std::vector<GridPos> Situation::FullestLine(int minCount, const std::function<bool(GridPos)>& ok) const {
  std::vector<GridPos> fullest;
  for (BoardLine line : AllLines) {
    const int count = board.Count(line.row, line.index);
    if (count < minCount || count == N) continue;
    if (auto cells = line.CellsWhere(ok); !cells.empty()) {
      fullest = std::move(cells);
      // Raising the bar makes later lines hold more, so the first of equals stays. With a minimum
      // of 5 and lines of 5, 6 and 6 blocks, the second is kept.
      minCount = count + 1;
    }
  }
  return fullest;
}

bool Situation::AnyPieceFits(const Board& after) const {
  return std::ranges::any_of(trayLeft, [&](const DealtShape& piece) { return after.CanPlaceAnywhere(piece.shape); });
}

bool Situation::StillPlayable(const Board& after) const {
  const auto fits = [&](const DealtShape& piece) { return after.CanPlaceAnywhere(piece.shape); };
  // Each piece is tried alone on the same board, not one after the other. An empty tray passes.
  if (!std::ranges::all_of(trayLeft, fits)) return false;
  return endless || SwipeInHand() || !rules.DeadEnd(after, trayLeft, score);
}

bool Situation::SpoilsSteel(const Board& after) const {
  return std::ranges::any_of(AllLines, [&](BoardLine line) { return SteelLine(board, line) && Plain(after, line); });
}

std::vector<GridPos> BoardLine::CellsWhere(const std::function<bool(GridPos)>& ok) const {
  // The qualified name is needed, since the plain one would find this method and call it without
  // end.
  return korvane::CellsWhere([&](GridPos at) { return Holds(at) && ok(at); });
}

std::vector<GridPos> CellsWhere(const std::function<bool(GridPos)>& ok) {
  std::vector<GridPos> cells;
  std::ranges::copy_if(AllCells, std::back_inserter(cells), std::cref(ok));
  return cells;
}

std::vector<GridPos> Empties(const Board& board) {
  return CellsWhere([&](GridPos at) { return board.IsFree(at); });
}

bool FullLine(const Board& board, GridPos cell) {
  return board.Count(true, cell.y) == N || board.Count(false, cell.x) == N;
}

}  // namespace korvane
