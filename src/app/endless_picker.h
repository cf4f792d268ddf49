#pragma once

#include "base/geometry.h"
#include "play/context.h"

namespace korvane {

class Game;

// The slot menu's button for the endless modes: a tap plays the mode that it shows, a swipe or an arrow shows another.
class EndlessPicker : Context {
 public:
  // Starts on the mode that was shown last.
  EndlessPicker(const Context& context, Game& game);

  // Hides the picker while the open slot has no endless mode, and otherwise settles on one that it has.
  void RefreshEndless();

 private:
  void Release(Vec2 at);
  void PlayEndless();
  void CycleEndless(int step);
  void SkipLockedModes(int step);

  Game& game;
  Vec2 downAt{0};
};

}  // namespace korvane
