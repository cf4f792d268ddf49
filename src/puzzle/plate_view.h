#pragma once

#include <optional>
#include <vector>

#include "base/language.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "model/cell_mask.h"
#include "play/context.h"
#include "puzzle/metal.h"
#include "puzzle/puzzle.h"

namespace korvane {

struct PuzzleLayout;

// The picture of a puzzle's plate and its counter line. Each move changes the puzzle first, animates the views that
// were there and then redraws, so the picture always ends equal to the puzzle.
class PlateView : Context {
 public:
  PlateView(const Context& context, const PuzzleLayout& layout, Puzzle& puzzle)
      : Context(context), layout(layout), puzzle(puzzle), metal(kit) {}

  void Redraw();
  // Turns the counter line red, with the text in place of the counters if there is one, until the next redraw.
  void Flash(std::optional<Phrase> text = {});
  // The step must be legal.
  Routine Play(PuzzleStep step);

  void Ghost(const Shape& shape, GridPos origin);
  void HideGhost();
  // The cell under a world point; it may lie off the plate.
  GridPos BoardCellAt(Vec2 world) const;

 private:
  Routine PuzzlePlace(int piece, GridPos origin);
  Routine PuzzleSwipe(Direction direction);
  Routine PuzzleUnscrew(GridPos cell);
  Routine Slide(std::vector<Puzzle::Move> moves);
  Routine ScrewIn(CellMask cells);
  Routine Shatter(CellMask cells);

  const PuzzleLayout& layout;
  Puzzle& puzzle;
  Metal metal;
  Grid<Node> views;
  std::vector<Node> ghosts;
};

}  // namespace korvane
