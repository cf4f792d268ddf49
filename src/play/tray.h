#pragma once

#include "play/context.h"
#include "play/play_state.h"

namespace korvane {

class BoardPlay;

// The three pieces below the board: dealing them, showing them and taking them away.
class Tray : Context {
 public:
  Tray(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  // Fills every empty slot.
  void DealTray();
  // Puts the piece into its slot, in place of any that was there, and builds its view.
  void ShowPiece(Piece piece);
  void ReturnToTray(const Piece& piece);
  // Empties the slot and destroys its piece's view.
  void Remove(int slot);
  void RemoveAll();

 private:
  BoardPlay& play;
};

// The centre of one of a shape's cells, from the centre of the shape.
Vec2 BlockOffset(const Shape& shape, GridPos cell);

}  // namespace korvane
