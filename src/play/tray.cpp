/*
 * Puts pieces into the tray, builds their views and takes them away again. DealTray draws a deal
 * and passes each piece to ShowPiece, which clears the slot, builds one block per cell, stores the
 * piece in state.tray and has ReturnToTray scale and position it. The piece's own slot number
 * picks its place, so the two have to agree.
 */
#include "play/tray.h"

#include "base/layout.h"
#include "play/board_play.h"
#include "play/deal.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float SlotSpacing = 350;

SoftShadow ShadowOf(int color) {
  return {.color = BlockColor(color).Shaded(0.3f).WithAlpha(0.9f), .size = 24, .offset = {0, -16}};
}

// The indices of a shape's cells from the top row down, so that each row covers the shadow of the one above it.
std::vector<int> DrawingOrder(const Shape& shape) {
  // For cells (0,0), (1,0), (2,0) and (1,1) the order is 3, 0, 1, 2: the single cell on top, then
  // the bottom row.
  std::vector<int> order;
  for (int y = Height(shape) - 1; y >= 0; --y) {
    for (int i = 0; i < std::ssize(shape); ++i) {
      if (shape[i].y == y) order.push_back(i);
    }
  }
  return order;
}

}  // namespace

// Takes off half the shape's size, so a 3 by 3 shape shifts by one and a half cells on each axis.
Vec2 BlockOffset(const Shape& shape, GridPos cell) {
  return CellPos(cell) - Vec2(Width(shape), Height(shape)) * (Cell / 2);
}

void Tray::DealTray() {
  // Read once, so the draw and the tutorial check below go by the same answer.
  const bool knowsArmor = play.armorCard.WasRead();
  Deal deal = DrawDeal(state, knowsArmor, rng);
  for (Piece& piece : deal.pieces) ShowPiece(std::move(piece));
  if (deal.blockySlot) play.character.BlockyToTray(*deal.blockySlot);
  state.deals = SaturatingAdd(state.deals, 1);

  const auto& lesson = state.tray[ArmorLessonSlot];
  if (!knowsArmor && lesson && lesson->armored) routines.Start(play.armorCard.ArmorTutorial(lesson->rt));
}

void Tray::ShowPiece(Piece piece) {
  const int slot = piece.slot;
  Remove(slot);
  const std::vector<int> order = DrawingOrder(piece.shape);
  // The shape needs at least one cell, as front() on an empty order is undefined.
  piece.first = order.front();
  piece.rt = screens.root.NewChild("Piece").SetAnchor(BottomCenter);
  for (const int i : order) {
    kit.NewBlock(piece.rt, piece.color, piece.armored)
        .SetPosition(BlockOffset(piece.shape, piece.shape[i]))
        .SetShadow(ShadowOf(piece.color));
  }
  // The local piece has been moved from here, so ReturnToTray gets the stored one that emplace
  // returns.
  ReturnToTray(state.tray[slot].emplace(std::move(piece)));
}

void Tray::ReturnToTray(const Piece& piece) {
  // Slots 0, 1 and 2 lie at x = -350, 0 and 350.
  piece.rt.SetScale(TrayScale).SetPosition({(piece.slot - 1) * SlotSpacing, TrayY});
  play.character.OnPieceInTray();
}

void Tray::Remove(int slot) {
  if (const auto piece = std::exchange(state.tray[slot], std::nullopt)) piece->rt.Destroy();
  // A drag of this slot ends with it, so state.dragging does not point at an empty slot.
  if (state.dragging == slot) state.dragging.reset();
}

void Tray::RemoveAll() {
  for (int slot = 0; slot < TraySlots; ++slot) Remove(slot);
}

}  // namespace korvane
