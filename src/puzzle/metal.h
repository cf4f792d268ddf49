#pragma once

#include "base/geometry.h"
#include "base/grid.h"
#include "engine/node.h"

namespace korvane {

class Kit;
class Puzzle;

// Draws the parts of a metal puzzle from the shared sprites. Each comes centred in its parent.
class Metal {
 public:
  explicit Metal(const Kit& kit) : kit(kit) {}

  // Whatever stands on a cell that is not empty. A nut's view has a "Hex" and its chain's "Link"s, a screw's a "Head".
  Node MetalBlock(const Node& parent, const Puzzle& puzzle, GridPos cell) const;
  Node PieceBlock(const Node& parent, int piece) const;
  Node Bolt(const Node& parent) const;

 private:
  struct Rivets;

  Node Block(std::string name, const Node& parent, Color color, float side, Rivets rivets) const;
  Node Wall(const Node& parent) const;
  Node Weld(const Node& parent, const Puzzle& puzzle, GridPos cell) const;
  Node Nut(const Node& parent, bool screwed) const;
  Node SunkScrew(const Node& parent, GridPos cell) const;
  void Screw(const Node& parent, float diameter, float turn) const;
  void Rivet(const Node& parent, Vec2 at, float diameter) const;

  const Kit& kit;
};

}  // namespace korvane
