/*
 * Draws the gold signs for a step: a big arrow for a swipe, a disc beneath a screw to take out, or
 * a dashed outline where a piece belongs. The marks go into two layers of their own, one under the
 * cells and one over them, so they can be emptied and faded together without touching the blocks.
 */
#include "puzzle/marks.h"

#include "puzzle/puzzle_layout.h"
#include "ui/dashed_outline.h"

namespace korvane {
namespace {

constexpr float ArrowThickness = 34;

// Points right. The margin fattens it, for the outline behind the gold.
void ArrowLayer(const Node& parent, Color color, float margin) {
  NewRect("Shaft", parent, color, Vec2(196, ArrowThickness) + margin, {-29, 0});
  // Each bar turns about its outer right corner, so the two meet in a point at x = 110. A margin
  // of 10 moves that point to 117, which leaves an even rim.
  for (const auto& [turn, pivot] : {std::pair(45.0f, BottomRight), std::pair(-45.0f, TopRight)}) {
    NewRect("Head", parent, color, Vec2(100, ArrowThickness) + margin, {110 + 0.7f * margin, 0})
        .SetPivot(pivot)
        .SetRotation(turn);
  }
}

}  // namespace

void BigArrow(const Node& parent, Direction direction) {
  const Node turn = parent.NewChild("Turn").SetRotation(AngleOf(Vec2(direction.dx, direction.dy)));
  ArrowLayer(turn, Ink.WithAlpha(0.9f), 10);
  ArrowLayer(turn, Gold, 0);
}

Marks::Marks(const Kit& kit, const PuzzleLayout& layout)
    : kit(kit), under(layout.underCells.NewChild("Marks")), over(layout.overCells.NewChild("Marks")) {}

void Marks::DrawMark(const Puzzle& puzzle, const PuzzleStep& step, std::optional<int> number) const {
  if (step.kind == PuzzleStep::Kind::Unscrew) {
    kit.NewDisc("Mark", under, Gold.WithAlpha(0.55f), 0.98f * Cell, PCell(step.cell));
    MarkNumber(number, PCell(step.cell) + 0.32f * Cell);
  } else if (step.IsPlacement() && !puzzle.Used(step.piece)) {
    const ShapeMask shape(puzzle.Definition().pieces[step.piece]);
    Vec2 sum(0);
    for (GridPos cell : CellsOf(shape.At(step.cell))) sum += PCell(cell);
    // The mean of the cells: for an L of three cells, the number stands a third of a cell from the
    // corner cell's centre on each axis.
    MarkNumber(number, sum / static_cast<float>(shape.Size()));
    DashedOutline("Mark", over, shape.At(step.cell), Gold, PCell);
  }
}

void Marks::Clear() const {
  for (const Node& layer : {under, over}) {
    for (const Node& mark : layer.Children()) mark.Destroy();
  }
}

// The opacity belongs to the layers and outlives Clear, so after a fade it must be set back to 1
// before new marks can be seen.
void Marks::SetOpacity(float opacity) const {
  under.SetOpacity(opacity);
  over.SetOpacity(opacity);
}

void Marks::MarkNumber(std::optional<int> number, Vec2 at) const {
  if (!number) return;
  NewText("MarkNum", over, 70, Gold, at).SetText(std::to_string(*number)).SetOutline(InkOutline);
}

}  // namespace korvane
