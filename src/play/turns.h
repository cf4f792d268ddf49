#pragma once

#include <vector>

#include "engine/routine.h"
#include "model/board.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;

// The two moves, placing and swiping, each from its first sound to the state check that ends it.
class Turns : Context {
 public:
  Turns(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  // The piece of that slot must fit at `origin`.
  Routine PlaceRoutine(int slot, GridPos origin);
  Routine TiltRoutine(Direction direction);
  // Wins or loses the level, drops the next piece, or shows a hint.
  void CheckState();

 private:
  void Place(int slot, GridPos origin);
  Routine SlideAnim(std::vector<Board::Move> moves);
  Routine Cascade(Direction direction);
  Routine FinishTurn();
  void AutoDrop();

  BoardPlay& play;
};

}  // namespace korvane
