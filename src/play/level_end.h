#pragma once

#include "play/context.h"
#include "play/referee.h"

namespace korvane {

class BoardPlay;

// The end of a level or a run: what is stored, and the panel that tells of it.
class LevelEnd : Context {
 public:
  LevelEnd(const Context& context, BoardPlay& play);

  void End(Outcome outcome);
  // Shows the panel again after the player hid it to look at the board.
  void StopPeeking();

 private:
  struct Report;

  Report GameOver() const;
  Report Advance();
  Report Failure(Outcome outcome) const;
  void ShowPanel(const Report& report, bool won);

  BoardPlay& play;
};

}  // namespace korvane
