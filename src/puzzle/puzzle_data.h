#pragma once

#include <array>

#include "puzzle/puzzle.h"

// The hand-made puzzles, in the order in which they free the captives: four families of four.
namespace korvane::PuzzleData {

inline constexpr int Count = 16;

extern const std::array<Puzzle::Def, Count> All;

}  // namespace korvane::PuzzleData
