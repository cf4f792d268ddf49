#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/grid.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;
struct Piece;

// The measures of a gesture on every board of the game, in canvas units.
inline constexpr float FingerClearance = 130;
inline constexpr float SwipeLength = 90;
inline constexpr float TapTravel = 40;

// How far above the finger the centre of a dragged piece floats, in canvas units, so that the finger hides none of it.
float DragLift(const Piece& piece);

// Along the longer axis of the travel; an exact diagonal counts as vertical.
Direction SwipeDirection(Vec2 travel);

// Turns the pointer into drags, drops, taps and swipes. Points are world points.
class Input : Context {
 public:
  struct Landing {
    GridPos origin;  // may lie off the board
    bool fits = false;
  };

  Input(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  void Step();
  // Where a dragged piece would land.
  Landing Target(const Piece& piece) const;
  // Forgets the gesture under way; a dragged piece goes back to its slot.
  void Cancel();

 private:
  void OnDown(Vec2 at);
  void OnDrag(Vec2 to);
  void OnUp(Vec2 at);
  std::optional<int> SlotAt(Vec2 at) const;
  void MovePiece(const Piece& piece, Vec2 to);
  void FollowSwipe(Vec2 travel);
  void Drop(int slot);
  void ShowGhosts(const Piece& piece, GridPos origin);
  void HideGhosts();

  BoardPlay& play;
  float downAt = 0;
  Vec2 downPos{0};
  bool swipeArmed = false;
};

}  // namespace korvane
