/*
 * Plans two deeds of the block: taking armor from a neighbour, and a dive from the top row through
 * a drilled column. Both plans check the situation, leave the rest to chance and only then look
 * for a cell, giving nothing when a step fails. MoveZizov and Drill change the board they are
 * given, so PlanExperiment tries the dive on a copy.
 */
#include "story/schemes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/rng.h"
#include "story/situation.h"
#include "story/trust.h"

namespace korvane {
namespace {

constexpr double CuriosityChance = 0.12;
constexpr double TheftChance = 0.5;
constexpr double ExperimentChance = 0.35;
constexpr int TopRow = N - 1;

LineTable TheftLines(int trust, bool second, bool curious, bool threatened) {
  // The first match decides, so curiosity outranks the taunts. A first theft at trust 0 reaches
  // the end and stays silent.
  if (curious) return second ? LineTable(StackThoughts) : CuriousThoughts;
  if (second) return DoubleTaunts;
  if (Spiteful(trust)) return StealTaunts;
  if (Confident(trust) && threatened) return ArmorThoughts;
  return {};
}

// The nearest column with room at the top, and room below to fall through.
std::optional<GridPos> DivingBoard(const Board& board, GridPos him) {
  const auto open = [&](GridPos at) { return board.IsFree(at) || at == him; };
  // The top cell is part of the count, so more than one open cell means at least one below it, not
  // necessarily right under it. His own cell counts as open because he leaves it.
  const auto tops = BoardLine{true, TopRow}.CellsWhere(
      [&](GridPos top) { return open(top) && BoardLine{false, top.x}.CellsWhere(open).size() > 1; });
  if (tops.empty()) return std::nullopt;
  // With him in column 3 and tops in columns 1 and 4, the distances 2 and 1 choose 4. Of equal
  // distances the first listed wins.
  return std::ranges::min(tops, {}, [&](GridPos top) { return std::abs(top.x - him.x); });
}

Board AfterExperiment(Board board, GridPos him, GridPos top) {
  // He must reach the top row before Drill empties the column below it, or he could be drilled
  // away himself. The slide then brings him to the bottom cell, where he is removed and the hole
  // opens.
  MoveZizov(board, him, top);
  Drill(board, top.x);
  board.Slide(Down);
  board.RemoveBlock({top.x, 0});
  board.holeX = top.x;
  board.ClearLines();
  return board;
}

}  // namespace

std::optional<Theft> PlanTheft(const Situation& now, bool threatened, Rng& rng) {
  if (!now.cell || now.armor2) return std::nullopt;
  const bool second = now.board.armor[*now.cell] != 0;
  const bool curious = !threatened && !Angry(now.trust) && now.named && rng.Chance(CuriosityChance);
  // A first armor takes a threat or trust of 0 or less, a second takes anger. At trust -3 with one
  // armor on, only curiosity can still lead to a theft.
  const bool hasMotive = second ? Angry(now.trust) : threatened || now.trust <= 0;
  if (!curious && !(hasMotive && rng.Chance(TheftChance))) return std::nullopt;

  for (Direction direction : AllDirections) {
    const GridPos neighbour = *now.cell + direction;
    if (OnBoard(neighbour) && now.Armored(neighbour)) {
      return Theft{neighbour, second, TheftLines(now.trust, second, curious, threatened)};
    }
  }
  return std::nullopt;
}

std::optional<GridPos> PlanExperiment(const Situation& now, Rng& rng) {
  const bool ready = now.cell && now.armor2 && !Angry(now.trust);
  const bool calmLevel = now.rules.seconds <= 0 && !now.rules.autoDrop;
  if (!ready || !calmLevel || now.board.HasHole() || !now.FloorMayBreak()) return std::nullopt;
  if (!rng.Chance(ExperimentChance)) return std::nullopt;

  const auto top = DivingBoard(now.board, *now.cell);
  if (!top) return std::nullopt;
  // With an empty tray AnyPieceFits is false, which must not count as being stuck.
  const bool stuck = !now.trayLeft.empty() && !now.AnyPieceFits(AfterExperiment(now.board, *now.cell, *top));
  return stuck ? std::nullopt : top;
}

void MoveZizov(Board& board, GridPos from, GridPos to) {
  // Also works when both cells are the same, as when he already stands at the chosen top: the cell
  // is zeroed and then gets its old value back.
  board.cells[to] = std::exchange(board.cells[from], 0);
  board.armor[to] = std::exchange(board.armor[from], 0);
}

std::vector<GridPos> Drill(Board& board, int x) {
  auto drilled = BoardLine{false, x}.CellsWhere([&](GridPos at) { return at.y < TopRow && board.cells[at] != 0; });
  for (GridPos at : drilled) board.RemoveBlock(at);
  return drilled;
}

}  // namespace korvane
