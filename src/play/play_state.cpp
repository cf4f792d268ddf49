/*
 * Answers questions about the tray and the character from the shared state; a negative `bx` alone
 * means that he is off the board.
 */
#include "play/play_state.h"

#include <algorithm>

namespace korvane {

Node Piece::FirstBlock() const {
  const std::vector<Node> blocks = rt.Children();
  return blocks.empty() ? Node() : blocks.front();
}

std::optional<GridPos> PlayState::BlockyCell() const {
  if (bx < 0) return std::nullopt;
  return GridPos{bx, by};
}

void PlayState::SetBlockyCell(std::optional<GridPos> cell) {
  bx = cell ? cell->x : -1;
  by = cell ? cell->y : -1;
}

Node PlayState::BlockyView() const {
  const auto cell = BlockyCell();
  // Off the board there is no cell to look up, so the result is an empty node.
  return cell ? views[*cell] : Node();
}

std::optional<int> PlayState::BlockySlot() const {
  // Searches from the last slot down, so the highest one wins.
  for (int i = TraySlots - 1; i >= 0; --i) {
    if (tray[i] && tray[i]->blocky) return i;
  }
  return std::nullopt;
}

bool PlayState::TrayEmpty() const {
  return std::ranges::none_of(tray, [](const auto& piece) { return piece && !piece->blocky; });
}

}  // namespace korvane
