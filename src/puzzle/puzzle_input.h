#pragma once

#include <optional>

#include "base/geometry.h"
#include "puzzle/puzzle_step.h"

namespace korvane {

class OpenPuzzle;
class Pointer;

// Turns drags, swipes and taps into the steps of a puzzle. Points are world points.
class PuzzleInput {
 public:
  PuzzleInput(const Pointer& pointer, OpenPuzzle& open) : pointer(pointer), open(open) {}

  // The legal step that this frame's pointer completes, if any. One that is refused is answered on the screen.
  std::optional<PuzzleStep> Poll();
  // Forgets the gesture under way.
  void Cancel();
  bool Holding() const { return carried.has_value(); }

 private:
  void Press(Vec2 at);
  std::optional<PuzzleStep> Drag(int piece, Vec2 to);
  std::optional<PuzzleStep> DropTarget(int piece) const;
  std::optional<PuzzleStep> Swipe(Vec2 travel);
  std::optional<PuzzleStep> Tap(GridPos cell);

  const Pointer& pointer;
  OpenPuzzle& open;
  std::optional<int> carried;
  // Where a press on the plate began, for as long as it may become a swipe or a tap.
  std::optional<Vec2> pressPos;
};

}  // namespace korvane
