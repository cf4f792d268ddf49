#pragma once

#include "base/grid.h"
#include "engine/node.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;

// Makes and removes the images of the board's blocks.
class BlockViews : Context {
 public:
  BlockViews(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  // In place of any view that the cell had.
  Node AddView(GridPos cell, int color, bool armored);
  // One for each block of the board.
  void AddAll();
  void RemoveAll();

 private:
  BoardPlay& play;
};

}  // namespace korvane
