#pragma once

#include "engine/routine.h"
#include "story/intervention.h"
#include "story/story_context.h"

namespace korvane {

// His own move after each of the player's: asks what he would do, does it to the board and sends him out to show it.
class Meddling : StoryContext {
 public:
  explicit Meddling(const StoryContext& context) : StoryContext(context) {}

  void NewGame();
  void LevelEnd();
  Routine AfterMove();

  Situation Survey() const;

 private:
  void BlockyAfterMove();
  bool Intervene();
  void CarryOut(const Intervention& intervention);
  void Show(const Intervention& intervention);
  Routine HandArmorOver(Board::Move way);
  void CarryAway(GridPos cell);
  void SetClock(float seconds);

  int movesSinceMischief = 0;
  bool lossThisLevel = false;
  bool timeTaken = false;
  // What he did has filled a line, which clears after his visits.
  bool helpClear = false;
};

}  // namespace korvane
