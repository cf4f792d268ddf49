#pragma once

#include <optional>
#include <vector>

#include "model/board.h"

// How the little block helps and sabotages. Nothing here changes the game: each function answers what he would do, or
// nothing when he cannot.
namespace korvane {

class Rng;
struct Situation;

enum class Deed {
  FillHole,
  PushLine,
  Unarmor,
  TakeClutter,
  PullFromLine,
  ArmorLine,
  StealTime,
  TimeLoss,
  MakeLoss,
  BreakFloor,
};

struct Intervention {
  Deed deed;
  // The board once it is done, before any line is cleared.
  Board after;
  // The cell that he goes to, unless he goes to the clock.
  std::optional<GridPos> spot;
  // The blocks that he moves, in order; for ArmorLine, the way of the armor.
  std::vector<Board::Move> moves;
};

// Help never completes a line through his own cell, and never spoils a steel line in the making.
std::optional<Intervention> Help(const Situation& now, Rng& rng);
std::optional<Intervention> FillHole(const Situation& now);
std::optional<Intervention> PushLine(const Situation& now);
std::optional<Intervention> Unarmor(const Situation& now, Rng& rng);
std::optional<Intervention> TakeClutter(const Situation& now);

// Only TimeLoss and MakeLoss aim at a loss; the others leave the player a way on.
std::optional<Intervention> Sabotage(const Situation& now, Rng& rng);
std::optional<Intervention> PullFromLine(const Situation& now, Rng& rng);
std::optional<Intervention> ArmorLine(const Situation& now, Rng& rng);
std::optional<Intervention> StealTime(const Situation& now);
std::optional<Intervention> TimeLoss(const Situation& now);
std::optional<Intervention> MakeLoss(const Situation& now);
std::optional<Intervention> BreakFloor(const Situation& now);

// What StealTime takes off the clock, and what TimeLoss leaves on it: the last digit, or a last gasp.
inline constexpr float StolenSeconds = 10;
float SecondsAfterTimeLoss(float timeLeft);

// Whether he stirs at all after a move, and if so what he does: in the story, and as a guest in a challenge.
std::optional<Intervention> Mischief(const Situation& now, Rng& rng);
std::optional<Intervention> GuestHelp(const Situation& now, Rng& rng);
// Whether he mocks a move after which he did nothing.
bool FeelsLikeJibing(int trust, Rng& rng);

}  // namespace korvane
