/*
 * Keeps a puzzle as bit masks, one for each kind of content, and plays its steps on them. A swipe
 * slides the loose cells, screws in the nuts that stopped on bolts, then clears full lines; a
 * placement goes straight to clearing. Welded cells are held both in `welds` and in their group,
 * and bolted-on pieces both in `fixed` and in their own mask, so whatever moves or removes cells
 * must change both. Next lists the steps to try from a state, and Key packs that state for
 * comparison.
 */
#include "puzzle/puzzle.h"

#include <algorithm>

namespace korvane {
namespace {

// Nothing overtakes in a swipe, so along each line the loose cells end in the order in which they began.
std::vector<Puzzle::Move> MovesBetween(CellMask before, CellMask after, Direction direction) {
  std::vector<Puzzle::Move> moves;
  for (GridPos to : CellsOf(after)) {
    // Takes the first start left on the same line. If cells at x 0 and 2 end at x 6 and 7, the
    // pairs are 0 to 6 and 2 to 7.
    const GridPos from = FirstCell(before & (direction.dy == 0 ? RowMask(to.y) : ColumnMask(to.x)));
    before &= ~MaskOf(from);
    if (from != to) moves.push_back({from, to});
  }
  return moves;
}

}  // namespace

Puzzle::Puzzle(const Def& def) : def(&def), swipesLeft(def.swipes), turnsLeft(def.turns) {
  const auto cellsDrawnAs = [&](char symbol) {
    CellMask mask = 0;
    for (GridPos cell : AllCells) {
      // The drawing has its top row first while y counts from the bottom, so y = 0 reads rows[N -
      // 1].
      if (def.rows[N - 1 - cell.y][cell.x] == symbol) mask |= MaskOf(cell);
    }
    return mask;
  };
  // Bolts are left out of Occupied, so they stop neither a sliding cell nor a placement.
  bolts = cellsDrawnAs('B');
  plates = cellsDrawnAs('o');
  nuts = cellsDrawnAs('N');
  screws = cellsDrawnAs('S');
  fixed = cellsDrawnAs('X');
  for (int i = 0; i < MaxGroups; ++i) welds |= groups[i] = cellsDrawnAs(static_cast<char>('1' + i));
}

CellMask Puzzle::Cells(Kind kind) const {
  // Indexed by Kind, so the entries must stay in the order of the enum.
  const std::array byKind{~Occupied(), plates, nuts, screws, fixed, screwed, welds};
  return byKind[static_cast<int>(kind)];
}

Puzzle::Kind Puzzle::KindAt(GridPos cell) const {
  for (Kind kind : {Kind::Plate, Kind::Nut, Kind::Screw, Kind::Fixed, Kind::Screwed, Kind::Weld}) {
    if (Has(Cells(kind), cell)) return kind;
  }
  return Kind::Empty;
}

int Puzzle::GroupAt(GridPos cell) const {
  for (int i = 0; i < MaxGroups; ++i) {
    if (Has(groups[i], cell)) return i + 1;
  }
  return 0;
}

std::optional<int> Puzzle::PieceAt(GridPos cell) const {
  for (int piece = 0; piece < MaxPieces; ++piece) {
    if (Has(pieceCells[piece], cell)) return piece;
  }
  return std::nullopt;
}

bool Puzzle::CanPlace(const Shape& shape, GridPos origin) const {
  return std::ranges::all_of(shape, [&](GridPos offset) { return Has(~Occupied(), origin + offset); });
}

// The piece stays used even after all its cells are cleared, so it cannot be placed twice.
CellMask Puzzle::Place(int piece, GridPos origin) {
  for (GridPos offset : def->pieces[piece]) pieceCells[piece] |= MaskOf(origin + offset);
  fixed |= pieceCells[piece];
  used[piece] = true;
  return Clear();
}

void Puzzle::Unscrew(GridPos cell) {
  screws &= ~MaskOf(cell);
  --turnsLeft;
}

Puzzle::SwipeResult Puzzle::Swipe(Direction direction) {
  const CellMask before = Loose();
  Slide(direction);
  // The members are initialized in this order, and it matters: the moves are read while the nuts
  // that reached a bolt are still loose. Once ScrewNutsIn has run, Loose would lack them and the
  // pairing would fail.
  return {.moves = MovesBetween(before, Loose(), direction), .screwed = ScrewNutsIn(), .cleared = Clear()};
}

void Puzzle::Apply(const PuzzleStep& step) {
  switch (step.kind) {
    case PuzzleStep::Kind::Swipe:
      Slide(step.direction);
      ScrewNutsIn();
      Clear();
      break;
    case PuzzleStep::Kind::Place:
      Place(step.piece, step.cell);
      break;
    case PuzzleStep::Kind::Unscrew:
      Unscrew(step.cell);
      break;
  }
}

// The most candidates that can take one step together: each into an empty or a moving cell, and no group torn.
CellMask Puzzle::Stepping(Direction direction, CellMask candidates) const {
  const CellMask empty = ~Occupied();
  // Blocked cells are those whose next cell is neither empty nor about to move. Dropping them can
  // block the ones behind, hence the loop: in a swipe right with plates at x 3 and 4 and a screw
  // at 5, the first pass drops 4 and the second drops 3.
  while (const CellMask blocked = candidates & ~Shifted(empty | candidates, -direction)) {
    candidates &= ~blocked;
    if ((blocked & welds) == 0) continue;
    for (CellMask group : groups) {
      // One blocked cell holds back its whole group, which may in turn block other cells in the
      // next pass.
      if ((group & blocked) != 0) candidates &= ~group;
    }
  }
  return candidates;
}

void Puzzle::Slide(Direction direction) {
  --swipesLeft;
  // What has stopped once stays stopped, so each step need only consider the cells that have just moved.
  CellMask moving = Stepping(direction, Loose());
  // Each mask shifts by the same `moving`, which must not change until all of them have advanced.
  const auto advance = [&](CellMask& cells) { cells = (cells & ~moving) | Shifted(cells & moving, direction); };
  while (moving != 0) {
    advance(plates);
    advance(nuts);
    if ((welds & moving) != 0) {
      advance(welds);
      std::ranges::for_each(groups, advance);
    }
    moving = Stepping(direction, Shifted(moving, direction));
  }
}

CellMask Puzzle::ScrewNutsIn() {
  // Looks only at where the nuts came to rest, so a nut that slid across a bolt is not caught by
  // it.
  const CellMask onBolts = nuts & bolts;
  nuts &= ~onBolts;
  screwed |= onBolts;
  return onBolts;
}

CellMask Puzzle::Clear() {
  // Nuts, loose or screwed in, help to fill a line but stay when it is cleared.
  const CellMask cleared = FullLines(Occupied()) & ~(nuts | screwed);
  if (cleared == 0) return 0;
  for (CellMask* cells : {&plates, &screws, &fixed, &welds}) *cells &= ~cleared;
  for (CellMask& cells : groups) cells &= ~cleared;
  for (CellMask& cells : pieceCells) cells &= ~cleared;
  return cleared;
}

std::vector<PuzzleStep> Puzzle::Next() const {
  std::vector<PuzzleStep> steps;
  // Only a swipe can bring a nut onto a bolt, so without one no other step can lead to a win.
  if (swipesLeft <= 0) return steps;
  steps.reserve(Dirs.size() + std::popcount(screws));

  for (Direction direction : Dirs) {
    if (CanSlide(direction)) steps.push_back(PuzzleStep::Swipe(direction));
  }
  std::vector<ShapeMask> tried;
  for (int piece = 0; piece < std::ssize(def->pieces); ++piece) {
    if (used[piece]) continue;
    const ShapeMask shape(def->pieces[piece]);
    // Unused pieces of the same shape would give the same placements, so only the first of them is
    // tried.
    if (std::ranges::count(tried, shape) > 0) continue;
    tried.push_back(shape);
    for (GridPos origin : CellsOf(shape.Origins(~Occupied()))) steps.push_back(PuzzleStep::Place(piece, origin));
  }
  if (turnsLeft > 0) {
    for (GridPos cell : CellsOf(screws)) steps.push_back(PuzzleStep::Unscrew(cell));
  }
  return steps;
}

// Every content of a cell has a number below 16, and word k of the key holds bit k of that number for all cells.
Puzzle::StateKey Puzzle::Key() const {
  StateKey key{};
  unsigned number = 0;
  const auto add = [&](CellMask cells) {
    // Plates are 1, nuts 2, screws 3, fixed cells 4, screwed nuts 5 and the groups 6 to 14; an
    // empty cell is 0. A screw, 3, thus sets its bit in words 0 and 1.
    ++number;
    for (int bit = 0; bit < 4; ++bit) key[bit] |= (number >> bit & 1) != 0 ? cells : 0;
  };
  for (CellMask cells : {plates, nuts, screws, fixed, screwed}) add(cells);
  if (welds != 0) std::ranges::for_each(groups, add);
  // Swipes start at bit 32, turns at bit 4, and the used pieces fill the four lowest bits: one
  // turn left with piece 0 used gives 17 in the lower half. Bolts are left out because they never
  // change.
  key.back() = std::uint64_t(swipesLeft) << 32 | std::uint64_t(turnsLeft) << MaxPieces | used.to_ulong();
  return key;
}

}  // namespace korvane
