/*
 * Photographs four families of puzzles, then two lessons, then a hint. One player goes from puzzle
 * to puzzle, and the album is handed along so that the numbering runs on.
 */
#include "screenshots/tours.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

void Leave(Player& player) {
  player.TapOn(PuzzleOn(player).layout.back);
  player.Run(0.5f);
}

void TourLessons(Album& album, Player& player) {
  StartPuzzle(player, SlideLesson);
  album.Take(player, "lesson-card");
  ReadCards(player);
  album.Take(player, "lesson-guide");
  // The solution is asked for once, before the first step, and then replayed.
  for (const PuzzleStep& step : PuzzleOn(player).Solution()) MakeStep(player, step);
  album.Take(player, "freed");
  player.Run(2);

  StartPuzzle(player, StopsLesson);
  player.Run(0.6f);
  album.Take(player, "lesson-hand");
  WinPuzzle(player);
}

void TourHint(Album& album, Player& player) {
  StartPuzzle(player, 11);
  const OpenPuzzle& open = PuzzleOn(player);
  // The hint button is not shown at first. A step followed by a restart is repeated until it
  // appears, which keeps the puzzle from being solved meanwhile.
  while (!open.layout.hint.IsShown()) {
    MakeStep(player, open.puzzle.Next().front());
    player.TapOn(open.layout.restart);
    player.Run(0.5f);
  }
  for (int press = 0; press < 6; ++press) player.TapOn(open.layout.hint);
  player.Run(0.5f);
  album.Take(player, "hint");
}

}  // namespace

void TourPuzzles(Album& album) {
  Player player(album.setup);
  // The first entry spells out std::pair so that the list's type can be deduced; the others
  // convert to it.
  for (const auto& [index, family] : {std::pair(2, "slide"), {6, "stops"}, {10, "screws"}, {15, "welded"}}) {
    StartPuzzle(player, index);
    album.Take(player, family);
    Leave(player);
  }
  TourLessons(album, player);
  TourHint(album, player);
}

}  // namespace korvane
