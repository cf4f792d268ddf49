#pragma once

#include <string>

#include "base/grid.h"

namespace korvane {

// One move of the player in a metal puzzle.
struct PuzzleStep {
  enum class Kind { Swipe, Place, Unscrew };

  Kind kind = Kind::Swipe;
  Direction direction;  // of a swipe
  int piece = 0;        // of a placement
  GridPos cell;         // the piece's origin, or the screw

  static constexpr PuzzleStep Swipe(Direction direction) { return {.kind = Kind::Swipe, .direction = direction}; }
  static constexpr PuzzleStep Place(int piece, GridPos origin) {
    return {.kind = Kind::Place, .piece = piece, .cell = origin};
  }
  static constexpr PuzzleStep Unscrew(GridPos cell) { return {.kind = Kind::Unscrew, .cell = cell}; }

  constexpr bool IsSwipe() const { return kind == Kind::Swipe; }
  constexpr bool IsPlacement() const { return kind == Kind::Place; }

  // "SL" swipes left, "P0@5,0" places piece 0 on (5, 0), "T4,1" takes out the screw on (4, 1).
  std::string Label() const;

  friend bool operator==(const PuzzleStep&, const PuzzleStep&) = default;
};

}  // namespace korvane
