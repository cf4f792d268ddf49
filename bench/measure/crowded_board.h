#pragma once

#include "support/player.h"

namespace korvane {

// As full as a board gets with no line complete. The bar completes its four bottom rows, and no column.
inline constexpr auto Crowded = ".23456../3.56.234/45.12.45/561.3456/1234561./2345612./3456123./4561234.";
// Where the bar's origin completes them.
inline constexpr GridPos FourLinesOrigin{7, 0};

// Puts the crowded board in play, with the bar in the first slot.
inline void Crowd(Player& player) {
  player.Arrange(Crowded, {"5/5/5/5", "222/222/222", "aa/aa"});
}

}  // namespace korvane
