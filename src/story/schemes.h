#pragma once

#include <optional>
#include <vector>

#include "model/board.h"
#include "story/lines.h"

// What the little block decides for his own sake: to take an armor, and to try out how heavy two of them make him.
namespace korvane {

class Rng;
struct Situation;

struct Theft {
  GridPos victim;
  // He wears one already.
  bool second = false;
  // Empty when he has nothing to say about it.
  LineTable lines;
};

std::optional<Theft> PlanTheft(const Situation& now, bool threatened, Rng& rng);

// The cell of the top row from which he wants to be dropped.
std::optional<GridPos> PlanExperiment(const Situation& now, Rng& rng);

// Moves a block together with its armor.
void MoveZizov(Board& board, GridPos from, GridPos to);
// Removes the blocks of a column below the top row, and lists them from the bottom up.
std::vector<GridPos> Drill(Board& board, int x);

}  // namespace korvane
