#include "story/intervention.h"

#include "base/rng.h"
#include "story/situation.h"
#include "story/trust.h"

namespace korvane {
namespace {

constexpr double GuestChance = 0.25;
constexpr double LineHelpChance = 0.6;
constexpr double FloorChance = 0.4;
constexpr double LossChance = 0.35;
// One draw chooses among the lesser sabotages: seconds below the first share, a pull below the second.
constexpr double TimeShare = 0.3;
constexpr double PullShare = 0.65;
// Below this trust he may make the player lose.
constexpr int MercilessTrust = -8;

// The steps of trust below the last one at which he bears no grudge.
int Grudge(int trust) {
  return std::max(0, -2 - trust);
}

double HelpChance(int trust) {
  return 0.05 + 0.02 * (trust - 5);
}

double SabotageChance(int trust) {
  return 0.06 * Grudge(trust);
}

// The first of two attempts that comes to something.
template <typename A, typename B>
std::optional<Intervention> Either(bool inOrder, A a, B b) {
  if (auto done = inOrder ? a() : b()) return done;
  return inOrder ? b() : a();
}

}  // namespace

std::optional<Intervention> Help(const Situation& now, Rng& rng) {
  if (rng.Chance(LineHelpChance)) {
    if (auto done = Either(rng.Chance(0.5), [&] { return FillHole(now); }, [&] { return PushLine(now); })) return done;
  }
  return Either(rng.Chance(0.5), [&] { return Unarmor(now, rng); }, [&] { return TakeClutter(now); });
}

std::optional<Intervention> Sabotage(const Situation& now, Rng& rng) {
  if (Angry(now.trust) && rng.Chance(FloorChance)) {
    if (auto done = BreakFloor(now)) return done;
  }
  if (now.trust < MercilessTrust && !now.lossLastLevel && rng.Chance(LossChance)) {
    if (auto done = TimeLoss(now)) return done;
    if (auto done = MakeLoss(now)) return done;
  }
  const double draw = rng.NextDouble();
  if (draw < TimeShare) {
    if (auto done = StealTime(now)) return done;
  }
  return Either(draw < PullShare, [&] { return PullFromLine(now, rng); }, [&] { return ArmorLine(now, rng); });
}

std::optional<Intervention> Mischief(const Situation& now, Rng& rng) {
  if (!Confident(now.trust)) return rng.Chance(SabotageChance(now.trust)) ? Sabotage(now, rng) : std::nullopt;
  return now.InTrouble() && rng.Chance(HelpChance(now.trust)) ? Help(now, rng) : std::nullopt;
}

std::optional<Intervention> GuestHelp(const Situation& now, Rng& rng) {
  return now.InTrouble() && rng.Chance(GuestChance) ? Help(now, rng) : std::nullopt;
}

bool FeelsLikeJibing(int trust, Rng& rng) {
  return Spiteful(trust) && rng.Chance(0.1 * Grudge(trust));
}

}  // namespace korvane
