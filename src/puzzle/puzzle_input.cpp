/*
 * Follows one gesture from frame to frame, either a piece carried from the tray or a press on the
 * board, and returns a step when it completes. A carried piece goes first, and a press is looked
 * at only without one. Steps pass both the lesson's guide and the puzzle before they are returned,
 * since the puzzle's own moves do not check them.
 */
#include "puzzle/puzzle_input.h"

#include "engine/pointer.h"
#include "play/input.h"
#include "puzzle/open_puzzle.h"

namespace korvane {

std::optional<PuzzleStep> PuzzleInput::Poll() {
  const Vec2 at = pointer.Position();
  if (pointer.Pressed()) Press(at);
  if (carried) return Drag(*carried, at);
  if (!pressPos) return std::nullopt;

  // Both points are converted first, so the thresholds are lengths in the layout's own units.
  const Vec2 travel = open.layout.root.ToLocal(at) - open.layout.root.ToLocal(*pressPos);
  if (pointer.Held() && Length(travel) < SwipeLength) return std::nullopt;
  // A swipe fires while the pointer is still down, and forgetting the press keeps the rest of the
  // same motion from firing another. A release short of that is a tap if it travelled less than
  // TapTravel, and otherwise nothing.
  pressPos.reset();
  if (pointer.Held()) return Swipe(travel);
  return Length(travel) < TapTravel ? Tap(open.plate.BoardCellAt(at)) : std::nullopt;
}

void PuzzleInput::Cancel() {
  carried.reset();
  pressPos.reset();
  open.plate.HideGhost();
  open.tray.LayTray();
}

void PuzzleInput::Press(Vec2 at) {
  if (const auto piece = open.tray.TrayPieceAt(at)) {
    if (const auto objection = open.lesson.GetGuide().RefusesPiece(*piece)) {
      open.plate.Flash(objection);
    } else {
      carried = piece;
    }
  }
  // A press that picked up a piece cannot also begin a swipe or a tap.
  if (!carried && open.layout.board.Contains(at)) pressPos = at;
}

std::optional<PuzzleStep> PuzzleInput::Drag(int piece, Vec2 to) {
  if (pointer.Held()) open.tray.Carry(piece, to);
  // Found before Cancel, which lays the tray again and so ends the carrying that the target is
  // measured from.
  const auto drop = DropTarget(piece);
  if (!pointer.Held()) {
    Cancel();
    return drop;
  }
  if (drop) {
    open.plate.Ghost(open.def.pieces[piece], drop->cell);
  } else {
    open.plate.HideGhost();
  }
  return std::nullopt;
}

std::optional<PuzzleStep> PuzzleInput::DropTarget(int piece) const {
  const auto step = PuzzleStep::Place(piece, open.plate.BoardCellAt(open.tray.OriginPoint(piece)));
  if (open.lesson.GetGuide().Allows(step) && open.puzzle.CanPlace(open.def.pieces[piece], step.cell)) return step;
  return std::nullopt;
}

std::optional<PuzzleStep> PuzzleInput::Swipe(Vec2 travel) {
  const Direction direction = SwipeDirection(travel);
  // The guide is asked first, so its objection is shown even when the puzzle would refuse the
  // swipe too.
  if (const auto objection = open.lesson.GetGuide().RefusesSwipe(direction)) {
    open.plate.Flash(objection);
  } else if (open.puzzle.SwipesLeft() <= 0) {
    open.plate.Flash(Phrase{"NO SWIPE LEFT", "PLUS DE SWIPE"});
  } else if (!open.puzzle.CanSlide(direction)) {
    open.plate.Flash();
  } else {
    return PuzzleStep::Swipe(direction);
  }
  return std::nullopt;
}

std::optional<PuzzleStep> PuzzleInput::Tap(GridPos cell) {
  // A tap on anything but a screw is ignored without a flash.
  if (open.puzzle.KindAt(cell) != Puzzle::Kind::Screw) return std::nullopt;
  if (const auto objection = open.lesson.GetGuide().RefusesScrew(cell)) {
    open.plate.Flash(objection);
  } else if (!open.puzzle.CanUnscrew(cell)) {
    open.plate.Flash(Phrase{"NO SCREWDRIVER TURN LEFT", "PLUS DE TOUR DE TOURNEVIS"});
  } else {
    return PuzzleStep::Unscrew(cell);
  }
  return std::nullopt;
}

}  // namespace korvane
