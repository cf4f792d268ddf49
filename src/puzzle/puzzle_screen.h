#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/routine.h"
#include "play/context.h"
#include "puzzle/puzzle_data.h"
#include "puzzle/puzzle_record.h"

namespace korvane {

class Hand;
class OpenPuzzle;

// Plays the metal puzzles, each on a screen of its own over everything else.
class PuzzleScreen : Context {
 public:
  PuzzleScreen(const Context& context, Hand& hand);
  ~PuzzleScreen();

  // Runs until the puzzle is won or left. `done` is called once, after the screen is gone.
  Routine PlayPuzzle(int index, std::function<void(bool won)> done);
  // Removes the screen, if there is one. The routines must have been stopped.
  void Halt();

  // The puzzle on screen, or null.
  const OpenPuzzle* Current() const { return open.get(); }

 private:
  Hand& hand;
  std::array<PuzzleRecord, PuzzleData::Count> records;
  std::unique_ptr<OpenPuzzle> open;
};

}  // namespace korvane
