/*
 * Runs one puzzle at a time on its own screen, with a record that outlives it.
 */
#include "puzzle/puzzle_screen.h"

#include "puzzle/open_puzzle.h"

namespace korvane {

PuzzleScreen::PuzzleScreen(const Context& context, Hand& hand) : Context(context), hand(hand) {}

// Defined here, where OpenPuzzle is a complete type, as unique_ptr needs to delete it.
PuzzleScreen::~PuzzleScreen() = default;

Routine PuzzleScreen::PlayPuzzle(int index, std::function<void(bool won)> done) {
  index = std::clamp(index, 0, PuzzleData::Count - 1);
  const Context& context = *this;
  open = std::make_unique<OpenPuzzle>(context, hand, index, records[index]);
  co_await open->Run();
  // Read before the reset destroys the puzzle.
  const bool won = open->puzzle.Won();
  open.reset();
  done(won);
}

void PuzzleScreen::Halt() {
  open.reset();
}

}  // namespace korvane
