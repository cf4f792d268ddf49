/*
 * Turns a level number into a set of rules, then judges, scores and words what those rules ask
 * for. For and Story both go through AtCycle, where the number picks the kind of level and a
 * separate cycle sets how hard it is; Endless fills in its rules directly. The scoring and
 * colour-goal methods work on the lines of one clear. The texts are derived from the same fields,
 * so a changed rule changes its wording too. Nothing here keeps state: progress on a colour goal
 * lives in a list that the caller passes in.
 */
#include "model/challenge.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/language.h"
#include "base/numbers.h"
#include "model/blocky.h"

namespace korvane {
namespace {

// The levels go round these kinds; each round is a cycle, a little harder than the last.
enum class LevelKind { Plain, Colors, Timed, OddSwipes, AutoDrop };
// Must equal the number of LevelKind values, because AtCycle casts a remainder of this divisor
// straight to the enum.
constexpr int KindsPerCycle = 5;

constexpr int StoryFirstCycle = 4;
constexpr int StoryLevelsPerCycle = 10;
constexpr int PointsPerLine = 10;

// Indexed by cycle modulo the length, so cycles 0 and 1 both ask for one line of one colour, and
// cycle 6 starts the list again.
constexpr std::array ColorOrder{ColorGoal::One,  ColorGoal::One,       ColorGoal::TwoColors,
                                ColorGoal::Pair, ColorGoal::TwoColors, ColorGoal::Steel};
constexpr std::array SwipeOrder{SwipeRule::OneDirection, SwipeRule::Inverted, SwipeRule::None};

struct NamedDirection {
  Direction direction;
  Phrase name;
};

// The order matters twice over: AtCycle walks through it as the cycles rise, and RuleText looks a
// direction up here to name it.
constexpr std::array<NamedDirection, 4> Directions{{
    {Up, {"UP", "LE HAUT"}},
    {Left, {"LEFT", "LA GAUCHE"}},
    {Down, {"DOWN", "LE BAS"}},
    {Right, {"RIGHT", "LA DROITE"}},
}};

// The product is taken in 64 bits, so that a very high cycle cannot overflow before Saturate
// narrows the sum.
int Grown(int base, int perCycle, int cycle) {
  return Saturate(base + std::int64_t{perCycle} * cycle);
}

void SetColorGoal(Challenge& rules, int cycle) {
  rules.goal = Goal::ColorLines;
  rules.colorGoal = ColorOrder[cycle % ColorOrder.size()];
  // Fewer colours make one-colour lines easier, so the count grows with the cycle at a pace that
  // suits the goal. TwoColors gets 2 / 3 + 3 = 3 colours in cycle 2 and 4 in cycle 4; Pair gets 2
  // in cycle 3 and 3 in cycle 9.
  switch (rules.colorGoal) {
    case ColorGoal::One:
      rules.colors = std::min(MaxColors, cycle + 2);
      break;
    case ColorGoal::TwoColors:
      rules.colors = std::min(MaxColors, cycle / 3 + 3);
      break;
    case ColorGoal::Steel:
      // Replaces the chance that AtCycle has set, as the goal needs a line made wholly of armored
      // blocks. The colour count is then shared with Pair.
      rules.armorChance = 0.75f;
      [[fallthrough]];
    case ColorGoal::Pair:
      rules.colors = std::min(4, cycle / 6 + 2);
      break;
  }
}

void SetClock(Challenge& rules, int cycle) {
  const bool linesGiveTime = cycle >= 3;
  // The clock follows from the target and the pace expected. Cycle 0 gives 100 / 1.8, about 56
  // seconds. Cycle 3 gives 190 / 2.75, about 69, where the extra 0.5 makes up for the seconds that
  // lines now earn.
  const float pointsPerSecond = std::min(3.5f, 0.15f * cycle + 1.8f) + (linesGiveTime ? 0.5f : 0);
  rules.goal = Goal::TimedScore;
  rules.target = std::min(400, Grown(100, 30, cycle));
  rules.seconds = RoundToEven(rules.target / pointsPerSecond);
  rules.secondsPerLine = linesGiveTime ? 2 : 0;
}

// Expects a level of at least 1, since a negative remainder would match no case. The armor chance
// is 0 in cycle 0 and stops growing at 0.6 in cycle 6.
Challenge AtCycle(int level, int cycle) {
  Challenge rules{.armorChance = std::min(0.6f, 0.1f * cycle)};
  switch (static_cast<LevelKind>((level - 1) % KindsPerCycle)) {
    case LevelKind::Plain:
      rules.target = Grown(200, 100, cycle);
      break;
    case LevelKind::Colors:
      SetColorGoal(rules, cycle);
      break;
    case LevelKind::Timed:
      SetClock(rules, cycle);
      break;
    case LevelKind::OddSwipes:
      rules.target = Grown(150, 80, cycle);
      rules.swipe = SwipeOrder[cycle % SwipeOrder.size()];
      // The direction moves on once per round of SwipeOrder: cycle 0 allows Up, cycle 3 Left,
      // cycle 6 Down and cycle 9 Right.
      rules.direction = Directions[cycle / SwipeOrder.size() % Directions.size()].direction;
      break;
    case LevelKind::AutoDrop:
      rules.target = Grown(150, 60, cycle);
      rules.autoDrop = true;
      break;
  }
  return rules;
}

// The character has to be placed by hand, so this stands in for the levels that drop their pieces.
Challenge ZizovLevel(int step) {
  return {.target = Grown(300, 40, step), .swipe = SwipeRule::None};
}

// A row never touches a column, and a line does not touch itself, because its index difference is
// 0.
bool Touch(const Board::Line& a, const Board::Line& b) {
  return a.row == b.row && std::abs(a.index - b.index) == 1;
}

}  // namespace

// Levels 1 to 5 are cycle 0, levels 6 to 10 cycle 1. Lower numbers count as level 1.
Challenge Challenge::For(int level) {
  level = std::max(level, 1);
  return AtCycle(level, (level - 1) / KindsPerCycle);
}

// The kind still follows the level number, but the cycle starts at 4 and rises once per ten
// levels, that is, after two rounds of the kinds.
Challenge Challenge::Story(int level) {
  level = std::max(level, 1);
  const int step = (level - Blocky::StoryStart) / StoryLevelsPerCycle;
  const Challenge rules = AtCycle(level, StoryFirstCycle + step);
  return rules.autoDrop ? ZizovLevel(step) : rules;
}

Challenge Challenge::Endless(EndlessMode mode) {
  const bool byColor = mode == EndlessMode::Color;
  return {.target = std::numeric_limits<int>::max(),
          .colors = byColor ? 3 : MaxColors,
          .autoDrop = mode == EndlessMode::Swipe,
          .colorBonus = byColor ? 100 : 0};
}

// For TwoColors the progress outlasts a call, so the caller must pass the same list for the whole
// level and start it empty. Pair looks within a single clear: rows 2 and 3 of one colour meet it,
// row 2 and column 3 do not.
bool Challenge::ColorGoalMet(const std::vector<Board::Line>& lines, std::vector<int>& colorsDone) const {
  for (const Board::Line& line : lines) {
    if (line.color == 0) continue;
    const auto pairsUp = [&](const Board::Line& other) { return other.color == line.color && Touch(line, other); };
    switch (colorGoal) {
      case ColorGoal::One:
        return true;
      case ColorGoal::TwoColors:
        if (std::ranges::count(colorsDone, line.color) == 0) colorsDone.push_back(line.color);
        break;
      case ColorGoal::Pair:
        if (std::ranges::any_of(lines, pairsUp)) return true;
        break;
      case ColorGoal::Steel:
        if (line.steel) return true;
        break;
    }
  }
  return colorGoal == ColorGoal::TwoColors && colorsDone.size() >= 2;
}

// Lines count squared, so clearing them together pays more: two at combo 1 give 2 * 2 * 10 = 40,
// against 20 for two single clears. The steel bonus is not multiplied by the combo.
int Challenge::LineGain(int lines, int combo, int steelLines) {
  return Saturate(std::int64_t{lines} * lines * combo * PointsPerLine + std::int64_t{steelLines} * SteelBonus);
}

int Challenge::ColorGain(int monoLines, int combo) const {
  return Saturate(std::int64_t{monoLines} * monoLines * combo * colorBonus);
}

std::string Challenge::GoalText(int colorsDone) const {
  if (goal != Goal::ColorLines) return fmt::format("{} {} POINTS", L::T("REACH", "ATTEINS"), target);
  switch (colorGoal) {
    case ColorGoal::One:
      return L::T("CLEAR A ONE-COLOUR LINE", "FAIS UNE LIGNE D'UNE SEULE COULEUR");
    case ColorGoal::TwoColors:
      return fmt::format(
          "{} {}/2", L::T("2 LINES OF 2 DIFFERENT COLOURS:", "2 LIGNES DE 2 COULEURS DIFFÉRENTES\u00A0:"), colorsDone);
    case ColorGoal::Pair:
      return L::T("2 TOUCHING LINES OF ONE COLOUR", "2 LIGNES COLLÉES DE MÊME COULEUR");
    case ColorGoal::Steel:
      return L::T("ARMORED LINE OF ONE COLOUR", "LIGNE BLINDÉE D'UNE SEULE COULEUR");
  }
  return {};
}

// The first rule that matches is the one shown, so the order of the tests decides when several
// apply.
std::string Challenge::RuleText() const {
  if (autoDrop) {
    return L::T("A BLOCK APPEARS ON THE GRID AFTER EVERY SWIPE", "UN BLOC APPARAÎT SUR LA GRILLE APRÈS CHAQUE SWIPE");
  }
  if (colorBonus > 0) return L::T("ONLY ONE-COLOUR LINES SCORE", "SEULES LES LIGNES D'UNE COULEUR COMPTENT");
  if (const auto named = std::ranges::find(Directions, direction, &NamedDirection::direction);
      swipe == SwipeRule::OneDirection && named != Directions.end()) {
    // The pattern depends on the language at run time, so fmt cannot check it while compiling;
    // both translations must keep exactly one placeholder.
    return fmt::format(fmt::runtime(L::T("SWIPES GO {} ONLY", "SWIPE VERS {} SEULEMENT")), L::T(named->name));
  }
  if (swipe == SwipeRule::None) return L::T("NO SWIPES IN THIS LEVEL", "PAS DE SWIPE DANS CE NIVEAU");
  if (swipe == SwipeRule::Inverted) return L::T("SWIPES ARE REVERSED", "LES SWIPES SONT INVERSÉS");
  if (secondsPerLine > 0) return fmt::format("+{} s {}", secondsPerLine, L::T("PER LINE", "PAR LIGNE"));
  return {};
}

}  // namespace korvane
