#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "model/shapes.h"
#include "puzzle/metal.h"

namespace korvane {

// The pieces of a puzzle that wait under the plate to be bolted on. Points are world points.
class PieceTray {
 public:
  PieceTray(const Kit& kit, Node screen, const std::vector<Shape>& shapes)
      : metal(kit), screen(std::move(screen)), shapes(shapes) {}

  // Brings every piece back.
  void Refill();
  void Remove(int piece);
  // Puts the remaining pieces in their slots, at tray size.
  void LayTray() const;

  // Gone once the piece is bolted on.
  const Node& View(int piece) const { return views[piece]; }
  std::optional<int> TrayPieceAt(Vec2 point) const;
  // Holds the piece at full size above the finger, which would otherwise hide it.
  void Carry(int piece, Vec2 finger) const;
  // Where the centre of the piece's origin cell is.
  Vec2 OriginPoint(int piece) const;

 private:
  Node PieceView(int piece) const;

  Metal metal;
  Node screen;
  const std::vector<Shape>& shapes;
  std::vector<Node> views;
};

}  // namespace korvane
