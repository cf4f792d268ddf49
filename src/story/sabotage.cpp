/*
 * Works out what the block can do against the player. Each plan checks the situation, makes any
 * change on a copy of the board and returns it as `after`, or returns nothing when the deed is not
 * possible now. The plans that move blocks or armor or open the floor keep the copy playable
 * through StillPlayable, except MakeLoss, which looks for a board where no piece fits.
 */
#include <algorithm>
#include <cmath>

#include "base/rng.h"
#include "story/intervention.h"
#include "story/situation.h"
#include "story/trust.h"

namespace korvane {
namespace {

constexpr int PullMinCount = 6;
constexpr int PullTries = 12;
constexpr int ArmorMinCount = 5;
constexpr float StealTimeMinSeconds = 40;
constexpr float TimeLossMinSeconds = 15;
constexpr int LastGaspSeconds = 3;

bool ShareALine(GridPos a, GridPos b) {
  return a.x == b.x || a.y == b.y;
}

std::optional<GridPos> BlockOfFullestLine(const Situation& now, int minCount, Rng& rng) {
  // Movable leaves out armored blocks and his own, so a line made up of those alone is passed over
  // for the next fullest.
  const auto blocks = now.FullestLine(minCount, [&](GridPos at) { return now.Movable(at); });
  if (blocks.empty()) return std::nullopt;
  return rng.Pick(blocks);
}

// Nothing when the block would complete a line where it lands, which would be a favour.
std::optional<Intervention> Displace(Deed deed, const Board& board, Board::Move move) {
  Intervention displaced{deed, board, move.from, {move}};
  displaced.after.MoveBlock(move.from, move.to);
  // Only the row and the column of the landing cell have gained a block, so checking that one cell
  // is enough.
  if (FullLine(displaced.after, move.to)) return std::nullopt;
  return displaced;
}

bool ClockShows(const Situation& now, float minSeconds) {
  return now.rules.seconds > 0 && !now.endless && now.timeLeft >= minSeconds;
}

}  // namespace

std::optional<Intervention> PullFromLine(const Situation& now, Rng& rng) {
  const auto source = BlockOfFullestLine(now, PullMinCount, rng);
  if (!source) return std::nullopt;
  const auto targets = Empties(now.board);
  // These are random samples, not a search, so the result can be empty although a suitable cell
  // exists.
  for (int attempt = 0; attempt < PullTries; ++attempt) {
    const GridPos target = rng.Pick(targets);
    // A target in the source's row or column could leave the block in the very line that is to
    // lose it. For a source at (2, 5), the cells (2, 0) and (7, 5) are passed over and (4, 1) is
    // tried.
    if (ShareALine(*source, target)) continue;
    auto pull = Displace(Deed::PullFromLine, now.board, {*source, target});
    if (pull && now.StillPlayable(pull->after)) return pull;
  }
  return std::nullopt;
}

std::optional<Intervention> ArmorLine(const Situation& now, Rng& rng) {
  const auto target = BlockOfFullestLine(now, ArmorMinCount, rng);
  if (!target) return std::nullopt;
  // Armor from a block in the same row or column would only shift within that line.
  const auto sources = CellsWhere([&](GridPos at) { return now.Armored(at) && !ShareALine(at, *target); });
  if (sources.empty()) return std::nullopt;
  const GridPos source = rng.Pick(sources);
  Intervention armor{Deed::ArmorLine, now.board, target, {{source, *target}}};
  armor.after.StealArmor(source, *target);
  if (!now.StillPlayable(armor.after)) return std::nullopt;
  return armor;
}

std::optional<Intervention> StealTime(const Situation& now) {
  if (now.timeTaken || !ClockShows(now, StealTimeMinSeconds)) return std::nullopt;
  return Intervention{.deed = Deed::StealTime, .after = now.board};
}

std::optional<Intervention> TimeLoss(const Situation& now) {
  if (!ClockShows(now, TimeLossMinSeconds)) return std::nullopt;
  return Intervention{.deed = Deed::TimeLoss, .after = now.board};
}

float SecondsAfterTimeLoss(float timeLeft) {
  // Rounds up and keeps the last digit, but no less than three: 47.2 becomes 48 and leaves 8,
  // while 30 gives 0 and so leaves 3.
  return static_cast<float>(std::max(static_cast<int>(std::ceil(timeLeft)) % 10, LastGaspSeconds));
}

std::optional<Intervention> MakeLoss(const Situation& now) {
  // The empty tray has to be ruled out here, since AnyPieceFits is false without pieces and any
  // move would then pass for a loss. A swipe in hand would still give the player a way on.
  if (now.inTray || now.endless || now.rules.autoDrop || now.SwipeInHand() || now.trayLeft.empty()) return std::nullopt;
  const auto targets = Empties(now.board);
  for (GridPos source : CellsWhere([&](GridPos at) { return now.Movable(at); })) {
    for (GridPos target : targets) {
      auto loss = Displace(Deed::MakeLoss, now.board, {source, target});
      if (loss && !now.AnyPieceFits(loss->after)) return loss;
    }
  }
  return std::nullopt;
}

std::optional<Intervention> BreakFloor(const Situation& now) {
  if (!Angry(now.trust) || !now.armor2 || !now.cell || now.board.HasHole() || !now.FloorMayBreak()) return std::nullopt;
  // He needs a free way down through the whole column. On the bottom row the loop has nothing to
  // check.
  for (GridPos below = *now.cell + Down; OnBoard(below); below = below + Down) {
    if (!now.board.IsFree(below)) return std::nullopt;
  }
  Intervention fall{.deed = Deed::BreakFloor, .after = now.board, .spot = now.cell};
  // Both changes come before StillPlayable, so the pieces are judged with him gone and the hole
  // open.
  fall.after.RemoveBlock(*now.cell);
  fall.after.holeX = now.cell->x;
  if (!now.StillPlayable(fall.after)) return std::nullopt;
  return fall;
}

}  // namespace korvane
