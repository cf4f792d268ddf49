#pragma once

#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;
struct ClearScore;

// Clears the full lines: their score, their noise and what becomes of their blocks.
class Clears : Context {
 public:
  Clears(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  // Leaves the number of lines in `lastLines`. Without a full line it does not wait.
  Routine ClearStep(int combo);

 private:
  void Reward(const ClearScore& score);
  void Celebrate(const ClearScore& score);

  BoardPlay& play;
};

}  // namespace korvane
