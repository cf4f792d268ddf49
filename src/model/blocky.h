#pragma once

#include <algorithm>

#include "model/board.h"
#include "model/shapes.h"

// The rules of the little block who lives on the board in the story.
namespace korvane::Blocky {

inline constexpr int StoryStart = 25;
// From this many deaths on he talks, fears and remembers.
inline constexpr int Awake = 3;
// Deaths in a slide that he forgives.
inline constexpr int Accidents = 2;
inline constexpr int MinTrust = -10;
inline constexpr int MaxTrust = 10;
inline constexpr int Color = 1;
inline const korvane::Shape Shape{{0, 0}};

constexpr int Clamp(int trust) {
  return std::clamp(trust, MinTrust, MaxTrust);
}

// Whether the clear that follows this placement removes the block at `victim`. Losing an armor is not dying.
bool Kills(const Board& board, const korvane::Shape& shape, GridPos origin, GridPos victim, bool armored);

// Whether no other block lies within two cells.
bool Safe(const Board& board, GridPos cell);

}  // namespace korvane::Blocky
