#pragma once

#include "engine/node.h"
#include "engine/scheduler.h"
#include "play/context.h"
#include "puzzle/marks.h"

namespace korvane {

class OpenPuzzle;

// For a player who keeps failing: the HINT button, and the steps of the solution that its presses have revealed.
class Hints : Context {
 public:
  Hints(const Context& context, OpenPuzzle& open);

  // Counts an attempt that was given up.
  void Failed();
  Routine HintButtonLoop();
  // One step more, or the same again once all are known.
  void RevealHint();
  // Shows the revealed steps for a while: swipes as numbered arrows, the others as numbered marks.
  void Show();
  // Keeps the marks in step with the puzzle.
  void DrawMarks() const;

 private:
  Routine HintArrows();
  // Returns how many there are.
  int BuildArrows();

  OpenPuzzle& open;
  Marks marks;
  Node arrows;  // gone while no hint shows
  RoutineHandle showing;
};

}  // namespace korvane
