#pragma once

#include <optional>
#include <vector>

#include "puzzle/puzzle_step.h"

namespace korvane {

// What is remembered of one puzzle from screen to screen, until the application ends.
struct PuzzleRecord {
  int fails = 0;
  int hintLevel = 0;                                // the steps of the solution revealed so far
  std::optional<std::vector<PuzzleStep>> solution;  // found when first needed
};

}  // namespace korvane
