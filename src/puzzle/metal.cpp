/*
 * Builds the node trees for whatever stands on the plate, from a few tinted sprites, discs and
 * rects. MetalBlock asks the puzzle what a cell holds and picks the builder; most solid parts
 * start from Block, a shiny square with four rivets, while nuts, bolts and screws are stacked from
 * discs. No node or puzzle state is kept here, so the caller places the result and draws again
 * when the puzzle changes. The plate's animations look up some children by name, so those names
 * must change together with them.
 */
#include "puzzle/metal.h"

#include "base/layout.h"
#include "base/palette.h"
#include "puzzle/puzzle.h"
#include "ui/kit.h"

namespace korvane {

// Both as fractions of the block's side.
struct Metal::Rivets {
  // For a block of side 108, a rivet sits 0.34 * 108 = 36.7 from the centre on each axis and is
  // 8.6 wide.
  float offset = 0.34f;
  float diameter = 0.08f;
};

namespace {

constexpr float BlockSide = 108;
// Nearly the whole cell, so that a group reads as one part.
constexpr float WeldSide = 114;
constexpr float NutSize = 0.74f * Cell;
constexpr Vec2 LinkSize{0.34f * NutSize, 0.2f * NutSize};
// The side of a regular hexagon, as a fraction of the distance across its flats.
constexpr float HexagonSide = 0.577f;

constexpr Color BeadColor = Color::Hex(0xE6DCBE);
constexpr Color ChainColor = Color::Hex(0xAAAABE);
constexpr Color PolishedBrass = Color::Hex(0xECC86E);
constexpr Color NutGlow{1, 0.85f, 0.4f, 0.35f};
constexpr Color NutBore = Color::Hex(0x46321E);
constexpr Color EmptyBore = Color::Hex(0x281E14);
constexpr Color BoltGlow{1, 0.8f, 0.35f, 0.18f};
constexpr Color BoltLight = Color::Hex(0xB2965C);
constexpr Color BoltDark = Color::Hex(0x786034);
constexpr Color ScrewSocket = Color::Hex(0x141024);
constexpr Color ScrewRim = Color::Hex(0xCED2DE);
constexpr Color ScrewFace = Color::Hex(0x969AAA);
constexpr Color ScrewSlot = Color::Hex(0x3C3C4C);

}  // namespace

Node Metal::MetalBlock(const Node& parent, const Puzzle& puzzle, GridPos cell) const {
  // Asked before the kind, so a cell covered by a piece gets that piece's colour. An empty cell
  // falls through to an empty node.
  if (const auto piece = puzzle.PieceAt(cell)) return PieceBlock(parent, *piece);
  switch (puzzle.KindAt(cell)) {
    case Puzzle::Kind::Plate:
      return Block("Metal", parent, PlateSteel, BlockSide, {});
    case Puzzle::Kind::Weld:
      return Weld(parent, puzzle, cell);
    case Puzzle::Kind::Fixed:
      return Wall(parent);
    case Puzzle::Kind::Nut:
      return Nut(parent, false);
    case Puzzle::Kind::Screwed:
      return Nut(parent, true);
    case Puzzle::Kind::Screw:
      return SunkScrew(parent, cell);
    case Puzzle::Kind::Empty:
      break;
  }
  return {};
}

Node Metal::PieceBlock(const Node& parent, int piece) const {
  // Colours repeat when there are more pieces than metals. The screw turns 25 degrees further with
  // each piece, so piece 2 has it at 70.
  const Node block = Block("Piece", parent, PieceMetal[piece % PieceMetal.size()], BlockSide, {});
  Screw(block, 0.34f * BlockSide, 20 + 25.0f * piece);
  return block;
}

Node Metal::Bolt(const Node& parent) const {
  // The faint glow is the root, so positioning it carries the ring, the stud and the threads
  // along.
  const Node bolt = kit.NewDisc("Bolt", parent, BoltGlow, 0.86f * Cell);
  kit.NewDisc("Ring", bolt, BoltDark, 0.42f * Cell);
  kit.NewDisc("Stud", bolt, BoltLight, 0.3f * Cell);
  for (float height : {-0.07f, 0.0f, 0.07f}) {
    NewRect("Thread", bolt, BoltDark, {0.26f * Cell, 3}, {0, height * Cell}).SetRotation(12);
  }
  return bolt;
}

Node Metal::Block(std::string name, const Node& parent, Color color, float side, Rivets rivets) const {
  const Node block = NewImage(std::move(name), parent, kit.blockSprite, color, side);
  kit.AddShine(block).SetAlpha(0.45f);
  for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    Rivet(block, corner * rivets.offset * side, rivets.diameter * side);
  }
  return block;
}

Node Metal::Wall(const Node& parent) const {
  const Node wall = Block("Metal", parent, Gunmetal, BlockSide, {.offset = 0.36f, .diameter = 0.12f});
  NewImage("Inner", wall, kit.panelSprite, Gunmetal.Shaded(0.75f), 0.62f * BlockSide);
  return wall;
}

Node Metal::Weld(const Node& parent, const Puzzle& puzzle, GridPos cell) const {
  const int group = puzzle.GroupAt(cell);
  // Relies on welded groups being numbered from 1: group 1 takes the first colour, and higher
  // numbers wrap round.
  const Node plate = Block("Metal", parent, WeldMetal[(group - 1) % WeldMetal.size()], WeldSide, {});
  for (Direction side : Puzzle::Dirs) {
    // Beads go only on sides shared with the same group. Both neighbours draw them on the common
    // edge, where they coincide. At the border this asks for the group of a position outside the
    // grid.
    if (puzzle.GroupAt(cell + side) != group) continue;
    const Vec2 outward(side.dx, side.dy);
    // Swapping the components gives the direction along the edge. Its sign does not matter, as the
    // beads lie evenly about the middle.
    const Vec2 along(side.dy, side.dx);
    for (float bead = -2; bead <= 2; ++bead) {
      // On the right side, x is half a cell and y runs through -0.34, -0.17, 0, 0.17 and 0.34 of a
      // cell.
      kit.NewDisc("Bead", plate, BeadColor, 0.1f * Cell, (outward * 0.5f + along * (bead * 0.17f)) * Cell);
    }
  }
  return plate;
}

Node Metal::Nut(const Node& parent, bool screwed) const {
  const Node nut = parent.NewChild("NutCell").SetSize(Vec2(BlockSide));
  // Only a loose nut has links, so the chain can fall just once. Glow and links are made before
  // the hexagon, which therefore covers their inner ends.
  if (screwed) {
    kit.NewDisc("Glow", nut, NutGlow, 1.25f * NutSize);
  } else {
    for (float distance : {0.42f, 0.62f}) {
      NewImage("Link", nut, kit.panelSprite, ChainColor, LinkSize, Vec2(1, -1) * distance * NutSize).SetRotation(-45);
    }
  }
  const Node hexagon = nut.NewChild("Hex");
  // Three bars, as wide as one side and as long as the distance across the flats, fill a regular
  // hexagon when turned 60 degrees apart.
  for (float turn : {30, 90, 150}) {
    NewRect("Side", hexagon, screwed ? PolishedBrass : BrassNut, Vec2(HexagonSide, 1) * NutSize).SetRotation(turn);
  }
  kit.NewDisc("Hole", nut, NutBore, 0.46f * NutSize);
  kit.NewDisc("Bolt", nut, screwed ? BoltLight : EmptyBore, 0.3f * NutSize);
  return nut;
}

// Each at an angle of its own, as if tightened by hand.
Node Metal::SunkScrew(const Node& parent, GridPos cell) const {
  const Node socket = kit.NewDisc("Screw", parent, ScrewSocket, 0.8f * Cell);
  // Gives one of six angles from 0 to 75 in steps of 15; a cross looks the same again at 90. Cell
  // x = 2, y = 1 gives 27 % 6 = 3, so 45 degrees. It depends on the cell alone, so a redraw does
  // not turn the screw.
  Screw(socket, 0.66f * Cell, (13 * cell.y + 7 * cell.x) % 6 * 15.0f);
  return socket;
}

void Metal::Screw(const Node& parent, float diameter, float turn) const {
  // Ring and slots are children of the head, so turning the head alone unscrews it whole.
  const Node head = kit.NewDisc("Head", parent, ScrewRim, diameter);
  kit.NewDisc("Ring", head, ScrewFace, 0.8f * diameter);
  for (float cross : {0, 90}) NewRect("Slot", head, ScrewSlot, Vec2(0.66f, 0.13f) * diameter).SetRotation(turn + cross);
}

void Metal::Rivet(const Node& parent, Vec2 at, float diameter) const {
  const Node rivet = kit.NewDisc("Rivet", parent, Black.WithAlpha(0.35f), diameter, at);
  kit.NewDisc("Head", rivet, White.WithAlpha(0.35f), 0.55f * diameter, Vec2(-0.1f, 0.1f) * diameter);
}

}  // namespace korvane
