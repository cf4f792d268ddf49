/*
 * Works out four ways to help the player, each answered as a board already changed, or as nothing.
 * FillHole and PushLine complete lines, so they need high trust and a level where colours do not
 * count, and Harmless tests their result. Unarmor and TakeClutter complete none and go without
 * both checks. The changes are made to the copy inside the intervention, not to the board of the
 * situation.
 */
#include <algorithm>

#include "base/rng.h"
#include "story/intervention.h"
#include "story/situation.h"

namespace korvane {
namespace {

// From this trust on he completes lines.
constexpr int DevotedTrust = 7;
constexpr int UnarmorMinCount = 4;
// With more empty cells than this, nothing is in the way.
constexpr std::size_t ClutterMaxEmpties = 52;

// Where colours count, a line of his choosing could undo the player's plan.
bool MayCompleteLines(const Situation& now) {
  return now.trust >= DevotedTrust && now.rules.goal != Goal::ColorLines && now.rules.colorBonus <= 0;
}

bool Harmless(const Situation& now, Board after) {
  // Asked before the lines are cleared, for afterwards a full line through his cell could no
  // longer be seen.
  if (now.cell && FullLine(after, *now.cell)) return false;
  after.ClearLines();
  return !now.SpoilsSteel(after);
}

// The block that its row and its column would miss the least.
std::optional<GridPos> Loneliest(const Board& board, const std::vector<GridPos>& blocks) {
  if (blocks.empty()) return std::nullopt;
  return std::ranges::min(blocks, {}, [&](GridPos at) { return board.Count(true, at.y) + board.Count(false, at.x); });
}

// Packs the blocks of a line against one of its ends.
Intervention Push(const Board& board, BoardLine line, bool towardsFarEnd) {
  const auto fromWall = [&](int i) { return line[towardsFarEnd ? N - 1 - i : i]; };
  Intervention push{.deed = Deed::PushLine, .after = board};
  int packed = 0;
  // Cells are read from the old board and moved on the new one. Blocks at 2 and 5 go to 0 and 1;
  // as packed never runs ahead of i, no block is moved onto one that is still waiting.
  for (int i = 0; i < N; ++i) {
    if (board.cells[fromWall(i)] == 0) continue;
    const Board::Move move{fromWall(i), fromWall(packed++)};
    if (!push.after.MoveBlock(move.from, move.to)) continue;
    push.moves.push_back(move);
    // Overwritten by each move, so he ends up going to where the last block came from.
    push.spot = move.from;
  }
  return push;
}

}  // namespace

std::optional<Intervention> FillHole(const Situation& now) {
  if (!MayCompleteLines(now)) return std::nullopt;
  for (BoardLine line : AllLines) {
    const auto gaps = line.CellsWhere([&](GridPos at) { return now.board.IsFree(at); });
    if (gaps.size() != 1) continue;
    // A block of the line itself would leave a new gap where it stood.
    const auto source =
        Loneliest(now.board, CellsWhere([&](GridPos at) { return now.Movable(at) && !line.Holds(at); }));
    if (!source) continue;
    Intervention fill{Deed::FillHole, now.board, gaps[0], {{*source, gaps[0]}}};
    fill.after.MoveBlock(*source, gaps[0]);
    if (Harmless(now, fill.after)) return fill;
  }
  return std::nullopt;
}

std::optional<Intervention> PushLine(const Situation& now) {
  if (!MayCompleteLines(now)) return std::nullopt;
  for (BoardLine line : AllLines) {
    // One block that cannot be moved rules the whole line out.
    if (!line.CellsWhere([&](GridPos at) { return !now.board.IsFree(at) && !now.Movable(at); }).empty()) continue;
    for (bool towardsFarEnd : {true, false}) {
      Intervention push = Push(now.board, line, towardsFarEnd);
      // Packing adds no block to the line itself, so the lines that it can complete are those that
      // cross it.
      const auto completesLine = [&](Board::Move move) { return FullLine(push.after, move.to); };
      if (std::ranges::any_of(push.moves, completesLine) && Harmless(now, push.after)) return push;
    }
  }
  return std::nullopt;
}

std::optional<Intervention> Unarmor(const Situation& now, Rng& rng) {
  const auto blocks = now.FullestLine(UnarmorMinCount, [&](GridPos at) { return now.Armored(at) && !now.InSteel(at); });
  if (blocks.empty()) return std::nullopt;
  Intervention strip{.deed = Deed::Unarmor, .after = now.board, .spot = rng.Pick(blocks)};
  strip.after.RemoveArmor(*strip.spot);
  return strip;
}

std::optional<Intervention> TakeClutter(const Situation& now) {
  // 52 empty cells still pass, 53 do not.
  if (Empties(now.board).size() > ClutterMaxEmpties) return std::nullopt;
  const auto block = Loneliest(now.board, CellsWhere([&](GridPos at) { return now.Movable(at); }));
  if (!block) return std::nullopt;
  Intervention take{.deed = Deed::TakeClutter, .after = now.board, .spot = block};
  take.after.RemoveBlock(*block);
  return take;
}

}  // namespace korvane
