#pragma once

#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;

// The colour of a counter that has run out.
inline constexpr Color Spent = White.WithAlpha(0.35f);

// The texts around the board, and their places on a screen of any height.
class Hud : Context {
 public:
  Hud(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  // The score, the top line, the swipe line and the goal.
  void RefreshHud();
  void SetHint(std::string hint);
  // Lays out the goal card, the clock, the hint and the log.
  void PlaceLog();
  // Lays them out again when the screen's height has changed.
  void Step();
  // The goal card's place above the board.
  Vec2 GoalHome() const;

 private:
  BoardPlay& play;
  float logHeight = 0;
};

}  // namespace korvane
