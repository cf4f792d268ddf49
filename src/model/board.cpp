/*
 * Keeps the coloured blocks of a grid and the armor ids that bind blocks into rigid shapes. Slide
 * repeats Step until nothing moves. ClearLines first records the full lines, then removes their
 * blocks or strips their armor, and the counts of steel and one-colour lines refer to its last
 * call. Id 0 means no armor, and an empty cell has id 0.
 */
#include "model/board.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "base/strings.h"

namespace korvane {
namespace {

template <typename Ids>
bool Contains(const Ids& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

int IdAfter(int id) {
  return id == std::numeric_limits<int>::max() ? 1 : id + 1;
}

// Every cell, line by line, each line from the edge that the slide heads for. A block that moves thus enters a cell
// that was already visited, and the one behind it can follow in the same step.
std::array<GridPos, N * N> LeadingEdgeFirst(Direction direction) {
  const bool fromFarEdge = direction.dx + direction.dy > 0;
  std::array<GridPos, N * N> order;
  for (int line = 0; line < N; ++line) {
    for (int i = 0; i < N; ++i) order[line * N + i] = LineCell(direction.dy == 0, line, fromFarEdge ? N - 1 - i : i);
  }
  return order;
}

}  // namespace

int Board::Count(bool row, int index) const {
  int count = 0;
  for (int i = 0; i < N; ++i) count += !IsFree(LineCell(row, index, i));
  return count;
}

bool Board::CanPlace(const Shape& shape, GridPos origin) const {
  return std::ranges::all_of(shape, [&](GridPos offset) { return IsFree(origin + offset); });
}

bool Board::CanPlaceAnywhere(const Shape& shape) const {
  return std::ranges::any_of(AllCells, [&](GridPos origin) { return CanPlace(shape, origin); });
}

void Board::Place(const Shape& shape, GridPos origin, int color, bool armored) {
  if (color == 0) throw std::invalid_argument("color 0 means empty");
  // Checked before anything is written, so a piece that does not fit leaves the board as it was.
  if (!CanPlace(shape, origin)) throw std::logic_error("piece does not fit");
  const int id = armored ? FreshArmorId() : 0;
  for (GridPos offset : shape) {
    cells[origin + offset] = color;
    armor[origin + offset] = id;
  }
}

// A cell held by the same shape counts as free, because it moves along. Id 0 is excluded, or loose
// blocks would pass for one shape.
bool Board::Free(GridPos cell, int ownId) const {
  return IsFree(cell) || (OnBoard(cell) && ownId != 0 && armor[cell] == ownId);
}

bool Board::ShapeFree(int id, Direction direction) const {
  return std::ranges::all_of(AllCells, [&](GridPos cell) { return armor[cell] != id || Free(cell + direction, id); });
}

bool Board::Falls(GridPos cell, Direction direction) const {
  return direction == Down && IsHole(cell + direction);
}

bool Board::CanSlide(Direction direction) const {
  return std::ranges::any_of(AllCells, [&](GridPos cell) {
    if (cells[cell] == 0) return false;
    return armor[cell] != 0 ? ShapeFree(armor[cell], direction) : Falls(cell, direction) || IsFree(cell + direction);
  });
}

void Board::MoveCell(GridPos from, Direction direction, Grid<GridPos>& start) {
  const GridPos to = from + direction;
  cells[to] = std::exchange(cells[from], 0);
  armor[to] = std::exchange(armor[from], 0);
  start[to] = start[from];
}

// Moves whatever can move by one cell. `start` follows each block, to tell where it came from.
bool Board::Step(Direction direction, Grid<GridPos>& start) {
  const auto order = LeadingEdgeFirst(direction);
  std::vector<int> visited;
  bool moved = false;
  for (GridPos cell : order) {
    if (cells[cell] == 0) continue;
    if (const int id = armor[cell]; id != 0) {
      // A moved shape can turn up again further along the order; without this it could move twice
      // in one step.
      if (Contains(visited, id)) continue;
      visited.push_back(id);
      // A shape held up by a block that has yet to move gets another try in the next step.
      if (!ShapeFree(id, direction)) continue;
      for (GridPos member : order) {
        if (armor[member] == id) MoveCell(member, direction, start);
      }
    } else if (Falls(cell, direction)) {
      fell.push_back(start[cell]);
      cells[cell] = 0;
    } else if (IsFree(cell + direction)) {
      MoveCell(cell, direction, start);
    } else {
      continue;
    }
    moved = true;
  }
  return moved;
}

std::vector<Board::Move> Board::Slide(Direction direction) {
  fell.clear();
  Grid<GridPos> start;
  for (GridPos cell : AllCells) start[cell] = cell;
  while (Step(direction, start)) {
  }
  std::vector<Move> moves;
  for (GridPos cell : AllCells) {
    // The start of a vacated cell is stale, hence the test for a block.
    if (cells[cell] != 0 && start[cell] != cell) moves.push_back({start[cell], cell});
  }
  return moves;
}

void Board::Scan(int index, bool row) {
  if (Count(row, index) < N) return;
  // A hole has no block to take the colour from, so the next cell gives it.
  const GridPos first = LineCell(row, index, IsHole(LineCell(row, index, 0)) ? 1 : 0);
  Line line{row, index, cells[first], true};
  for (int i = 0; i < N; ++i) {
    const GridPos cell = LineCell(row, index, i);
    if (IsHole(cell)) continue;
    // Colours 3, 5, 3 give 0 at the second cell, and it stays 0, as no block has colour 0.
    if (cells[cell] != line.color) line.color = 0;
    if (armor[cell] == 0) line.steel = false;
  }
  clearedLines.push_back(line);
}

Board::Clear Board::ClearLines() {
  clearedLines.clear();
  // Lines are found before any cell goes, so a row and a column that cross both count.
  for (int index = 0; index < N; ++index) {
    Scan(index, true);
    Scan(index, false);
  }
  Clear clear{.lines = static_cast<int>(clearedLines.size())};
  if (clear.lines == 0) return clear;

  Grid<bool> onLine;
  Grid<bool> onSteelLine;
  for (const Line& line : clearedLines) {
    for (int i = 0; i < N; ++i) {
      const GridPos cell = LineCell(line.row, line.index, i);
      onLine[cell] = !IsHole(cell);
      onSteelLine[cell] |= line.steel;
    }
  }

  std::vector<int> touched;
  for (GridPos cell : AllCells) {
    if (!onLine[cell]) continue;
    const int id = std::exchange(armor[cell], 0);
    if (id != 0) touched.push_back(id);
    // On plain lines alone, armor is used up and saves its block. On a steel line, even where it
    // crosses a plain one, the block goes.
    if (id != 0 && !onSteelLine[cell]) {
      clear.unarmored.push_back(cell);
    } else {
      cells[cell] = 0;
      clear.removed.push_back(cell);
    }
  }
  // The rest of a broken shape may be in pieces, and each connected piece becomes a shape of its
  // own.
  for (GridPos cell : AllCells) {
    if (Contains(touched, armor[cell])) Relabel(cell, armor[cell], FreshArmorId());
  }
  return clear;
}

int Board::SteelLines() const {
  return static_cast<int>(std::ranges::count_if(clearedLines, &Line::steel));
}

int Board::OneColorLines() const {
  return static_cast<int>(std::ranges::count_if(clearedLines, [](const Line& line) { return line.color != 0; }));
}

// A stored board may hold any id, so the count wraps around and steps over those in use.
int Board::FreshArmorId() {
  while (Contains(armor, nextArmorId)) nextArmorId = IdAfter(nextArmorId);
  // With the next id at 5 and ids 5 and 6 in use, this gives 7 and leaves 8.
  return std::exchange(nextArmorId, IdAfter(nextArmorId));
}

// Flood fill over touching cells with the id `from`. `to` must differ from it, or the recursion
// would not end.
void Board::Relabel(GridPos cell, int from, int to) {
  if (!OnBoard(cell) || armor[cell] != from) return;
  armor[cell] = to;
  for (Direction direction : AllDirections) Relabel(cell + direction, from, to);
}

void Board::StealArmor(GridPos from, GridPos to) {
  if (armor[from] == 0 || cells[to] == 0) return;
  RemoveArmor(from);
  armor[to] = FreshArmorId();
}

void Board::RemoveArmor(GridPos cell) {
  const int id = std::exchange(armor[cell], 0);
  if (id == 0) return;
  for (Direction direction : AllDirections) {
    const GridPos neighbour = cell + direction;
    // Taking the middle of a bar leaves two shapes. Neighbours still joined another way were
    // already relabelled by the first fill and keep one id.
    if (OnBoard(neighbour) && armor[neighbour] == id) Relabel(neighbour, id, FreshArmorId());
  }
}

void Board::ArmorBlock(GridPos cell) {
  if (cells[cell] != 0 && armor[cell] == 0) armor[cell] = FreshArmorId();
}

bool Board::MoveBlock(GridPos from, GridPos to) {
  // An armored block stays, as it would be torn from its shape.
  if (cells[from] == 0 || armor[from] != 0 || !IsFree(to)) return false;
  cells[to] = std::exchange(cells[from], 0);
  return true;
}

void Board::RemoveBlock(GridPos cell) {
  RemoveArmor(cell);
  cells[cell] = 0;
}

std::string Board::Encode() const {
  return fmt::format("{},{}", fmt::join(cells, ","), fmt::join(armor, ","));
}

bool Board::Decode(std::string_view code, int maxColor) {
  const auto parts = Split(code, ',');
  if (parts.size() != 2 * AllCells.size()) return false;
  Grid<int> colors;
  Grid<int> ids;
  for (std::size_t i = 0; i < AllCells.size(); ++i) {
    const auto color = ParseInt(parts[i]);
    const auto id = ParseInt(parts[AllCells.size() + i]);
    if (!color || *color < 0 || *color > maxColor || !id || *id < 0) return false;
    colors[AllCells[i]] = *color;
    // Keeps empty cells without armor, whatever the text says.
    ids[AllCells[i]] = *color != 0 ? *id : 0;
  }
  // Assigned only now, so that a bad text leaves the board unchanged.
  cells = colors;
  armor = ids;
  nextArmorId = IdAfter(std::ranges::max(armor));
  return true;
}

// The id count runs on, and the records of the last slide and clear stay until the next.
void Board::Reset() {
  cells = {};
  armor = {};
  holeX = NoHole;
}

}  // namespace korvane
