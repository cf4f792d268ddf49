/*
 * Keeps the block images in state.views, one slot per cell, in step with the board's colours and
 * armor.
 */
#include "play/block_views.h"

#include "base/layout.h"
#include "play/board_play.h"
#include "ui/screens.h"

namespace korvane {

Node BlockViews::AddView(GridPos cell, int color, bool armored) {
  // A reference into the grid, so the assignment below stores the new node in the cell's slot.
  Node& view = state.views[cell];
  view.Destroy();
  view = kit.NewBlock(screens.board, color, armored).Anchor(BottomLeft, CellPos(cell));
  if (armored && state.armor2 && state.BlockyCell() == cell) play.character.DoubleSteel(view);
  return view;
}

void BlockViews::AddAll() {
  const Board& board = state.board;
  for (const GridPos cell : AllCells) {
    if (board.cells[cell] != 0) AddView(cell, board.cells[cell], board.armor[cell] != 0);
  }
}

void BlockViews::RemoveAll() {
  // Empties the slot as it destroys the node, so no stale handle stays behind.
  for (Node& view : state.views) std::exchange(view, {}).Destroy();
}

}  // namespace korvane
