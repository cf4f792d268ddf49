#pragma once

#include <vector>

#include "engine/scheduler.h"
#include "play/context.h"
#include "puzzle/hints.h"
#include "puzzle/lesson.h"
#include "puzzle/piece_tray.h"
#include "puzzle/plate_view.h"
#include "puzzle/puzzle.h"
#include "puzzle/puzzle_input.h"
#include "puzzle/puzzle_layout.h"
#include "puzzle/puzzle_record.h"

namespace korvane {

// One puzzle on screen, and the small classes that it takes. It lasts exactly as long as its screen, so nothing but
// the record can reach the next one.
class OpenPuzzle : Context {
 public:
  OpenPuzzle(const Context& context, Hand& hand, int index, PuzzleRecord& record);
  ~OpenPuzzle();

  // From the fade-in to the end of the fade-out.
  Routine Run();
  const std::vector<PuzzleStep>& Solution() const;
  bool Leaving() const { return leaving; }

  const int index;
  const Puzzle::Def& def;
  PuzzleRecord& record;
  Puzzle puzzle;
  const PuzzleLayout layout;
  PlateView plate;
  PieceTray tray;
  Hints hints;
  Lesson lesson;
  PuzzleInput input;
  // The routines that run beside the moves. Being last, they stop before anything that they use goes.
  Routines beside;

 private:
  Routine TakeMoves();
  Routine Play(PuzzleStep step);
  void Restart();
  void GiveHint();
  void NewPuzzleState();
  Routine Celebrate();

  // The buttons only take note, since a move may be in the middle of its animation.
  bool leaving = false;
  bool restartAsked = false;
  bool hintAsked = false;
};

}  // namespace korvane
