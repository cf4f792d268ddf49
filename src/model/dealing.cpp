// The half of Challenge that looks ahead, so that the pieces dealt can be played.

#include <algorithm>
#include <span>

#include "base/numbers.h"
#include "base/rng.h"
#include "model/cell_mask.h"
#include "model/challenge.h"

namespace korvane {
namespace {

// Bounds the cost of a deal, as every attempt may run a full search.
constexpr int RandomAttempts = 30;

// Nothing slides during the search, so neither colours nor armor groups matter.
struct Position {
  CellMask filled = 0;
  // A subset of `filled` throughout the search: placing adds to both, and a clear strips the armor
  // from whatever it removes.
  CellMask armored = 0;
  int score = 0;
};

struct Piece {
  ShapeMask shape;
  bool armored = false;

  friend bool operator==(const Piece&, const Piece&) = default;
};

// A depth-first search in which HasWay picks the next piece and OpensWay tries its origins, each
// calling the other. Every placement uses up a piece, so the depth is bounded by their number.
class WayFinder {
 public:
  WayFinder(const Challenge& rules, CellMask hole) : rules(rules), hole(hole) {}

  // Reorders the pieces while it works, and puts them back.
  bool HasWay(const Position& position, std::span<Piece> pieces) const {
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
      // An equal piece earlier in the span has already failed from this position. With pieces A,
      // A, B the second A is skipped. This relies on the swap below being undone before the next
      // comparison.
      const bool triedAlready = std::find(pieces.begin(), piece, *piece) != piece;
      if (triedAlready) continue;
      std::swap(pieces.front(), *piece);
      const bool open = OpensWay(position, pieces.front(), pieces.subspan(1));
      std::swap(pieces.front(), *piece);
      if (open) return true;
    }
    // No pieces left means that all were placed, which counts as a way.
    return pieces.empty();
  }

 private:
  bool OpensWay(const Position& position, const Piece& piece, std::span<Piece> others) const {
    // A cleared line earns a swipe, and what a swipe opens up is beyond this search.
    const bool clearingIsEnough = rules.swipe != SwipeRule::None || rules.goal == Goal::ColorLines;
    for (GridPos origin : CellsOf(piece.shape.Origins(~(position.filled | hole)))) {
      Position next = position;
      next.filled |= piece.shape.At(origin);
      if (piece.armored) next.armored |= piece.shape.At(origin);
      next.score = SaturatingAdd(next.score, piece.shape.Size());
      // ClearLines must run before the score test, since it adds the gain of the lines. It also
      // updates `next` when clearing alone is not enough.
      if (ClearLines(next) && clearingIsEnough) return true;
      if (rules.goal != Goal::ColorLines && next.score >= rules.target) return true;
      if (HasWay(next, others)) return true;
    }
    return false;
  }

  bool ClearLines(Position& position) const {
    const CellMask solid = position.filled | hole;
    // The hole counts as filled and as armored, so it breaks neither a full line nor a steel one.
    const CellMask steel = position.armored | hole;
    const CellMask full = FullLines(solid);
    if (full == 0) return false;
    const int gain = Challenge::LineGain(CountFullLines(solid), 1, CountFullLines(steel));
    position.score = SaturatingAdd(position.score, gain);
    // `filled` has to be updated first, while `armored` still tells which blocks survive. In a
    // full row of seven plain blocks and one armored, the seven go and the last stays without
    // armor.
    position.filled &= ~((full & ~position.armored) | FullLines(steel));
    position.armored &= ~full;
    return true;
  }

  const Challenge& rules;
  CellMask hole;
};

}  // namespace

// Works on masks of its own, so the caller's pieces keep their order. An empty list is no dead
// end.
bool Challenge::DeadEnd(const Board& board, const std::vector<DealtShape>& pieces, int score) const {
  Position position{.score = score};
  CellMask hole = 0;
  for (GridPos cell : AllCells) {
    if (board.cells[cell] != 0) position.filled |= MaskOf(cell);
    if (board.armor[cell] != 0) position.armored |= MaskOf(cell);
    if (board.IsHole(cell)) hole = MaskOf(cell);
  }
  std::vector<Piece> masks;
  for (const DealtShape& piece : pieces) masks.push_back({ShapeMask(piece.shape), piece.armored});
  return !WayFinder(*this, hole).HasWay(position, masks);
}

// A new shape is tested together with those already dealt, and taken out again if it fails. The
// single cell at the end goes in without a search.
void Challenge::DealShape(const Board& board, std::vector<DealtShape>& dealt, bool armored, int score, Rng& rng) const {
  for (int attempt = 0; attempt < RandomAttempts; ++attempt) {
    dealt.push_back({Shapes::RandomShape(rng), armored});
    if (!DeadEnd(board, dealt, score)) return;
    dealt.pop_back();
  }
  dealt.push_back({{{0, 0}}, armored});
}

}  // namespace korvane
