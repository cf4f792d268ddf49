#pragma once

#include <vector>

#include "puzzle/puzzle.h"
#include "puzzle/puzzle_step.h"

namespace korvane {

struct Solutions {
  int count = 0;
  std::vector<PuzzleStep> first;  // in the order of Puzzle::Next; empty when there is none
  int states = 0;                 // the distinct states that the search looked at, won ones aside
};

// Searches depth first, and stops as soon as it has counted `cap` solutions.
Solutions Solve(const Puzzle::Def& def, int cap = 1);

}  // namespace korvane
