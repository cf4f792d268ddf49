#pragma once

#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;

// Opens a level with its goal card, large in the middle of the screen, and then puts the card above the board.
class LevelIntro : Context {
 public:
  LevelIntro(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  Routine GoalIntro();
  void Halt();

 private:
  Routine Appear();
  Routine Hold();
  Routine Settle();
  void Shrink(float amount);
  void ResetGoalCard();

  BoardPlay& play;
};

}  // namespace korvane
