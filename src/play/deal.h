#pragma once

#include <vector>

#include "play/play_state.h"

namespace korvane {

class Rng;

// The slot of a player's first armored piece, which the armor card points at.
inline constexpr int ArmorLessonSlot = 1;

inline const Shape Square3{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// What a deal brings for the empty slots of the tray.
struct Deal {
  std::vector<Piece> pieces;
  std::optional<int> blockySlot;
};

// Until the player knows armor, only ArmorLessonSlot gets any, and never in a game's first deal.
Deal DrawDeal(const PlayState& state, bool knowsArmor, Rng& rng);

// The chance that a dealt piece is armored. In an endless run it rises with the score.
float ArmorChance(const PlayState& state);

}  // namespace korvane
