/*
 * Plays puzzles by turning solver steps into pointer gestures on the open puzzle's layout and
 * tray. Each gesture looks the puzzle up afresh through PuzzleOn, which throws when there is none.
 * WinPuzzle ties the rest together: it clears the lesson cards, solves the puzzle and makes each
 * step in turn.
 */
#include "support/puzzle_gestures.h"

#include <stdexcept>

#include "puzzle/solver.h"

namespace korvane {
namespace {

constexpr float FadeInSeconds = 0.3f;
constexpr float CardSeconds = 1.6f;
// A slide across the plate that screws a nut in and clears a line.
constexpr float LongestMoveSeconds = 1.25f;

}  // namespace

void StartPuzzle(Player& player, int index, std::function<void(bool won)> done) {
  Game& game = player.GetGame();
  game.routines.Start(game.puzzles.PlayPuzzle(index, std::move(done)));
  player.Run(FadeInSeconds);
}

const OpenPuzzle& PuzzleOn(Player& player) {
  const OpenPuzzle* open = player.GetGame().puzzles.Current();
  if (!open) throw std::runtime_error("no puzzle is on screen");
  return *open;
}

Vec2 PuzzleCellPoint(Player& player, GridPos cell) {
  return PuzzleOn(player).layout.board.ToWorld(PCell(cell));
}

int ReadCards(Player& player) {
  const Node screen = PuzzleOn(player).layout.root;
  int cards = 0;
  // The search is repeated after each tap, so the loop ends when no card is left; a puzzle without
  // a lesson gives 0.
  for (; screen.Find("Lesson"); ++cards) {
    player.Run(CardSeconds);
    player.TapAt(screen.WorldPosition());
  }
  return cards;
}

void HoldPiece(Player& player, int piece, GridPos origin) {
  const PieceTray& tray = PuzzleOn(player).tray;
  const Vec2 grip = tray.View(piece).WorldPosition();
  player.PointerDown(grip);
  // Moves the pointer by as much as the origin has to move. With the grip at (14, 2), the origin
  // at (10, 0) and the cell at (50, 30), it goes to (54, 32).
  player.PointerMove(grip + PuzzleCellPoint(player, origin) - tray.OriginPoint(piece));
}

void MakeStep(Player& player, const PuzzleStep& step) {
  const GridPos middle{N / 2, N / 2};
  switch (step.kind) {
    case PuzzleStep::Kind::Swipe:
      player.DragBetween(PuzzleCellPoint(player, middle), PuzzleCellPoint(player, middle + step.direction));
      break;
    case PuzzleStep::Kind::Place:
      HoldPiece(player, step.piece, step.cell);
      player.PointerUp();
      break;
    case PuzzleStep::Kind::Unscrew:
      player.TapAt(PuzzleCellPoint(player, step.cell));
      break;
  }
  player.Run(LongestMoveSeconds);
}

void WinPuzzle(Player& player) {
  const Node screen = PuzzleOn(player).layout.root;
  player.Run(FadeInSeconds);
  ReadCards(player);
  // The path is worked out once, from the puzzle's definition, so a refused step is not made up
  // for and shows only in the wait below.
  for (const PuzzleStep& step : Solve(PuzzleOn(player).def).first) MakeStep(player, step);
  // The node kept from the start turns false once the screen is gone, when PuzzleOn would throw.
  if (!player.RunUntil([&] { return !screen; }, 3))
    throw std::runtime_error("the solver's path did not win the puzzle");
}

}  // namespace korvane
