/*
 * Writes a step as a short text: its first letter gives the kind, and the rest the direction,
 * piece or cell.
 */
#include "puzzle/puzzle_step.h"

#include <fmt/format.h>

namespace korvane {

std::string PuzzleStep::Label() const {
  if (kind == Kind::Place) return fmt::format("P{}@{},{}", piece, cell.x, cell.y);
  if (kind == Kind::Unscrew) return fmt::format("T{},{}", cell.x, cell.y);
  if (direction.dx != 0) return direction == Left ? "SL" : "SR";
  return direction == Down ? "SD" : "SU";
}

}  // namespace korvane
