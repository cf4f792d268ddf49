/*
 * Draws what the empty tray slots receive, without changing the state it reads. DrawDeal may first
 * set a slot aside for the character, then fills the others in order, passing the shapes drawn so
 * far to each DealShape. The order of the draws from `rng` is part of the result.
 */
#include "play/deal.h"

#include <algorithm>

#include "base/rng.h"

namespace korvane {
namespace {

constexpr int PointsPerArmorStep = 200;
constexpr float ArmorStep = 0.15f;
constexpr float MaxArmorChance = 0.6f;

// Spread over the palette, so that a level with few colours gets ones that are easy to tell apart.
int DrawColor(int colors, Rng& rng) {
  // `colors` must lie between 1 and MaxColors. In a palette of 8, a level with 4 colours turns the
  // draws 0 to 3 into 3, 5, 7 and 1.
  return (MaxColors / colors * rng.Next(colors) + 2) % MaxColors + 1;
}

std::vector<int> EmptySlots(const TrayPieces& tray) {
  std::vector<int> slots;
  for (int slot = 0; slot < TraySlots; ++slot) {
    if (!tray[slot]) slots.push_back(slot);
  }
  return slots;
}

}  // namespace

float ArmorChance(const PlayState& state) {
  if (!state.endless) return state.rules.armorChance;
  // Whole steps only: a score of 500 makes 2 steps, a chance of 0.3. The cap is reached at 800.
  const int steps = state.score / PointsPerArmorStep;
  return std::min(steps * ArmorStep, MaxArmorChance);
}

Deal DrawDeal(const PlayState& state, bool knowsArmor, Rng& rng) {
  const std::vector<int> empty = EmptySlots(state.tray);
  Deal deal;
  if (state.blockyDue && !empty.empty()) {
    const int drawn = rng.Pick(empty);
    // Keeps the lesson's slot free for the armored piece, unless it is the first empty one.
    deal.blockySlot = drawn == ArmorLessonSlot && !knowsArmor ? empty.front() : drawn;
  }

  const float chance = ArmorChance(state);
  std::vector<DealtShape> dealt;
  for (const int slot : empty) {
    if (slot == deal.blockySlot) continue;
    const bool lesson = !knowsArmor && chance > 0 && slot == ArmorLessonSlot && state.deals > 0;
    const bool armored = knowsArmor ? rng.Chance(chance) : lesson;
    state.rules.DealShape(state.board, dealt, armored, state.score, rng);
    // Replaces the shape inside `dealt`, so that later draws see the piece really dealt.
    if (lesson && state.board.CanPlaceAnywhere(Square3)) dealt.back().shape = Square3;
    deal.pieces.push_back(
        {.shape = dealt.back().shape, .color = DrawColor(state.rules.colors, rng), .armored = armored, .slot = slot});
  }
  return deal;
}

}  // namespace korvane
