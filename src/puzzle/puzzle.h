#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/grid.h"
#include "base/language.h"
#include "model/cell_mask.h"
#include "model/shapes.h"
#include "puzzle/puzzle_step.h"

namespace korvane {

// One attempt at a metal puzzle, won by sliding every nut onto a bolt. It is a small value that the solver copies
// freely, and it must not outlive its definition.
class Puzzle {
 public:
  static constexpr int MaxPieces = 4;
  static constexpr int MaxGroups = 9;
  // The order in which swipes are tried, which decides the solution that hints and lessons show.
  static constexpr std::array Dirs{Down, Up, Left, Right};

  enum class Family { Slide, Stops, Screws, Welded };
  enum class Kind { Empty, Plate, Nut, Screw, Fixed, Screwed, Weld };

  struct Def {
    Phrase name;
    Family family = Family::Slide;
    int swipes = 0;
    int turns = 0;  // of the screwdriver
    std::vector<Shape> pieces;
    // Top row first: o plate, N nut, S screw, X wall, 1 to 9 a welded group, B a bolt under an empty cell.
    std::array<std::string_view, N> rows;
  };

  struct Move {
    GridPos from;
    GridPos to;

    friend bool operator==(const Move&, const Move&) = default;
  };

  struct SwipeResult {
    std::vector<Move> moves;
    CellMask screwed = 0;
    CellMask cleared = 0;
  };

  // Equal for two states of one puzzle exactly when the same cells, pieces and counters remain.
  using StateKey = std::array<std::uint64_t, 5>;

  explicit Puzzle(const Def& def);
  explicit Puzzle(Def&&) = delete;

  const Def& Definition() const { return *def; }
  CellMask Cells(Kind kind) const;
  CellMask Bolts() const { return bolts; }
  Kind KindAt(GridPos cell) const;
  // The group of a welded cell, from 1; 0 for any other cell.
  int GroupAt(GridPos cell) const;
  // The bolted-on piece that the cell belongs to.
  std::optional<int> PieceAt(GridPos cell) const;
  bool Used(int piece) const { return used[piece]; }
  int SwipesLeft() const { return swipesLeft; }
  int TurnsLeft() const { return turnsLeft; }
  int NutsLeft() const { return std::popcount(nuts); }

  bool Won() const { return nuts == 0; }
  bool Stuck() const { return !Won() && swipesLeft <= 0; }
  // Whether the player has done anything yet.
  bool Moved() const { return swipesLeft < def->swipes || turnsLeft < def->turns || used.any(); }

  bool CanPlace(const Shape& shape, GridPos origin) const;
  bool CanUnscrew(GridPos cell) const { return turnsLeft > 0 && Has(screws, cell); }
  bool CanSlide(Direction direction) const { return Stepping(direction, Loose()) != 0; }

  // The moves trust their caller to have asked the questions above. Place returns the cells that it cleared.
  CellMask Place(int piece, GridPos origin);
  void Unscrew(GridPos cell);
  SwipeResult Swipe(Direction direction);
  // Any of the three, without a report.
  void Apply(const PuzzleStep& step);

  // Every move worth making: swipes, then placements, then screws. None once the swipes are spent.
  std::vector<PuzzleStep> Next() const;
  StateKey Key() const;

 private:
  CellMask Loose() const { return plates | nuts | welds; }
  CellMask Occupied() const { return Loose() | screws | fixed | screwed; }
  CellMask Stepping(Direction direction, CellMask candidates) const;
  void Slide(Direction direction);
  CellMask ScrewNutsIn();
  CellMask Clear();

  const Def* def;
  CellMask bolts = 0;
  CellMask plates = 0;
  CellMask nuts = 0;
  CellMask screws = 0;
  CellMask fixed = 0;
  CellMask screwed = 0;
  CellMask welds = 0;
  std::array<CellMask, MaxGroups> groups{};      // together, `welds`
  std::array<CellMask, MaxPieces> pieceCells{};  // parts of `fixed`
  std::bitset<MaxPieces> used;
  int swipesLeft;
  int turnsLeft;
};

}  // namespace korvane
