/*
 * Judges the danger to one block: Kills plays the placement and its clear on a copy of the board,
 * Safe looks for blocks nearby.
 */
#include "model/blocky.h"

#include <cstdlib>

namespace korvane {
namespace {

constexpr int SafeDistance = 3;

}  // namespace

bool Blocky::Kills(const Board& board, const korvane::Shape& shape, GridPos origin, GridPos victim, bool armored) {
  if (!board.CanPlace(shape, origin)) return false;
  Board after = board;
  after.Place(shape, origin, Color, armored);
  return std::ranges::count(after.ClearLines().removed, victim) > 0;
}

bool Blocky::Safe(const Board& board, GridPos cell) {
  return std::ranges::none_of(AllCells, [&](GridPos other) {
    // The larger of the two distances, so diagonals count: a block two across and two up is too
    // near, one three across is not.
    const int distance = std::max(std::abs(other.x - cell.x), std::abs(other.y - cell.y));
    return other != cell && distance < SafeDistance && board.cells[other] != 0;
  });
}

}  // namespace korvane
