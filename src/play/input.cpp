/*
 * Turns each press, hold and release into one gesture. OnDown offers the press to the character,
 * then to the tray, and only then arms a swipe over the board, so a gesture is never both a drag
 * and a swipe. MovePiece and Drop both ask Target for the landing, so the ghosts mark the cells
 * that a drop there would take. The dragged slot lives in the shared state; the start of the press
 * and the armed flag stay here.
 */
#include "play/input.h"

#include "base/layout.h"
#include "engine/engine.h"
#include "play/board_play.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// Distances are in canvas units.
constexpr float PickReach = 175;
constexpr float TapSeconds = 0.35f;
constexpr float GhostOpacity = 0.4f;

// The check for a full slot comes first, since callers use the piece without testing again. During
// the tutorial only its chosen slot can be picked, and only in the Place step.
bool MayPick(const PlayState& state, int slot) {
  if (!state.tray[slot] || state.experiment || state.rules.autoDrop) return false;
  return state.tuto == TutorialStep::Off || (state.tuto == TutorialStep::Place && slot == state.tutoSlot);
}

// The tutorial's later steps rely on the board that the swipe it demonstrates leaves behind.
bool TutorialAllows(TutorialStep step, Direction swipe) {
  return step == TutorialStep::Off || (step == TutorialStep::Swipe && swipe == Tutorial::TaughtSwipe);
}

}  // namespace

// A shape two cells high is lifted by one Cell plus 130.
float DragLift(const Piece& piece) {
  return Height(piece.shape) * Cell / 2 + FingerClearance;
}

Direction SwipeDirection(Vec2 travel) {
  if (std::abs(travel.x) > std::abs(travel.y)) return travel.x > 0 ? Right : Left;
  return travel.y > 0 ? Up : Down;
}

void Input::Step() {
  const Pointer& pointer = engine.pointer;
  if (pointer.Pressed()) {
    OnDown(pointer.Position());
  } else if (pointer.Held()) {
    OnDrag(pointer.Position());
  } else if (pointer.Released()) {
    OnUp(pointer.Position());
  }
}

// Measured from the piece rather than from its first block, which trembles when it is the character and afraid.
Input::Landing Input::Target(const Piece& piece) const {
  const GridPos handle = piece.shape[piece.first];
  const Vec2 handleAt = piece.rt.ToWorld(BlockOffset(piece.shape, handle));
  // Taking the handle away gives the shape's own origin: a handle of (1, 0) over cell (4, 2) means
  // origin (3, 2).
  const GridPos origin = CellAt(screens.board.ToLocal(handleAt)) - handle;
  const bool wanted = !state.tutoTarget || origin == state.tutoTarget;
  return {origin, wanted && state.board.CanPlace(piece.shape, origin)};
}

void Input::Cancel() {
  swipeArmed = false;
  HideGhosts();
  // The exchange clears the drag before the piece is sent back, so a second Cancel finds nothing
  // to return.
  if (const auto slot = std::exchange(state.dragging, std::nullopt)) play.tray.ReturnToTray(*state.tray[*slot]);
}

void Input::OnDown(Vec2 at) {
  // The last release may have come while play was not live.
  Cancel();
  // Stored before the character gets the press, because OnUp tests for a tap even when he took it.
  downAt = clock.Time();
  downPos = at;
  if (play.character.TakesPress(at)) return;

  state.dragging = SlotAt(at);
  if (state.dragging) {
    state.tray[*state.dragging]->rt.SetScale(1).BringToFront();
    // Lifts the piece above the finger at once, without waiting for the pointer's next step.
    OnDrag(at);
  } else {
    swipeArmed = screens.board.Contains(at);
  }
}

void Input::OnDrag(Vec2 to) {
  if (state.dragging) {
    MovePiece(*state.tray[*state.dragging], to);
  } else if (swipeArmed) {
    // World travel becomes canvas units here: at a scale factor of 2, 180 world units are the 90
    // of SwipeLength.
    FollowSwipe((to - downPos) / engine.scene.ScaleFactor());
  }
}

void Input::OnUp(Vec2 at) {
  swipeArmed = false;
  const bool tap = clock.Time() - downAt < TapSeconds && Length(at - downPos) < TapTravel * engine.scene.ScaleFactor();
  if (!state.dragging) {
    const Node body = state.BlockyView();
    if (tap && body && CellAt(screens.board.ToLocal(at)) == state.BlockyCell()) play.character.BlockyTap(body);
  } else if (const Piece& piece = *state.tray[*state.dragging]; tap && piece.blocky) {
    // A tap on the character in the tray is no drop, so the drag is undone before he reacts.
    Cancel();
    play.character.BlockyTap(piece.FirstBlock());
  } else {
    Drop(piece.slot);
  }
}

std::optional<int> Input::SlotAt(Vec2 at) const {
  // The square reaches 175 canvas units each way from the piece's centre. Where two squares
  // overlap, the lower slot wins.
  const Vec2 area(2 * PickReach * engine.scene.ScaleFactor());
  for (int slot = 0; slot < TraySlots; ++slot) {
    if (MayPick(state, slot) && Rect::Centered(state.tray[slot]->rt.WorldPosition(), area).Contains(at)) return slot;
  }
  return std::nullopt;
}

void Input::MovePiece(const Piece& piece, Vec2 to) {
  piece.rt.SetWorldPosition(to + Vec2(0, DragLift(piece) * engine.scene.ScaleFactor()));
  const auto [origin, fits] = Target(piece);
  HideGhosts();
  if (fits) ShowGhosts(piece, origin);
  play.character.OnPieceDragged(piece, origin, fits);
}

void Input::FollowSwipe(Vec2 travel) {
  if (Length(travel) < SwipeLength) return;
  // Disarmed before the checks, so one press gives at most one swipe, even if that swipe is
  // refused.
  swipeArmed = false;
  // The experiment asks for a swipe down, and means the finger.
  const bool inverted = state.rules.swipe == SwipeRule::Inverted && !state.experiment;
  const Direction direction = SwipeDirection(inverted ? -travel : travel);
  if (TutorialAllows(state.tuto, direction) && Referee::SwipeAllowed(state, direction)) {
    routines.Start(play.turns.TiltRoutine(direction));
  }
}

void Input::Drop(int slot) {
  const Piece& piece = *state.tray[slot];
  const auto [origin, fits] = Target(piece);
  play.character.OnPieceReleased(piece, fits ? std::optional(origin) : std::nullopt);
  state.dragging.reset();
  HideGhosts();
  if (fits) {
    routines.Start(play.turns.PlaceRoutine(slot, origin));
  } else if (!piece.blocky || !play.character.BlockyDropped(slot)) {
    play.tray.ReturnToTray(piece);
  }
}

void Input::ShowGhosts(const Piece& piece, GridPos origin) {
  for (std::size_t i = 0; i < piece.shape.size(); ++i) {
    screens.ghosts.at(i)
        .SetColor(BlockColor(piece.color).WithAlpha(GhostOpacity))
        .SetPosition(CellPos(origin + piece.shape[i]))
        .SetEnabled(true);
  }
}

void Input::HideGhosts() {
  for (const Node& ghost : screens.ghosts) ghost.SetEnabled(false);
}

}  // namespace korvane
