#pragma once

#include <functional>

#include "puzzle/open_puzzle.h"
#include "support/player.h"

// Playing the metal puzzles through the pointer. All but StartPuzzle throw when no puzzle is on screen.
namespace korvane {

// Opens a puzzle over whatever is on screen, without going through the backstage, and waits until it has faded in.
void StartPuzzle(Player& player, int index, std::function<void(bool won)> done = [](bool) {});
const OpenPuzzle& PuzzleOn(Player& player);
Vec2 PuzzleCellPoint(Player& player, GridPos cell);

// Waits out each card of a lesson and taps it away. Returns how many there were.
int ReadCards(Player& player);
// Picks a piece up and keeps it with its origin over a cell.
void HoldPiece(Player& player, int piece, GridPos origin);
// Makes the step's gesture and waits for its animation. Like a person's, it may be refused.
void MakeStep(Player& player, const PuzzleStep& step);
// Plays a puzzle that has just opened along the solver's path, lesson or not, and waits until its screen is gone.
void WinPuzzle(Player& player);

}  // namespace korvane
