/*
 * Checks the rules that a level number yields, in ordinary play and in the story, and the scoring,
 * colour goals and texts that follow from them. Rules come from For, Story or Endless and are then
 * either compared whole or asked for a gain, a verdict or a text. Two pieces of state outlive a
 * single call: the list of finished colours, which the caller keeps between clears, and the global
 * language switch, which has to be put back after use.
 */
#include "model/challenge.h"

#include <gmock/gmock.h>

#include <limits>

#include "base/language.h"

namespace korvane {
namespace {

using enum SwipeRule;

constexpr int Largest = std::numeric_limits<int>::max();

TEST(Challenge, LevelsFollowFromTheirNumber) {
  // A row names the fields that differ from the defaults of Challenge. Because whole values are
  // compared, a level that sets an extra field fails as surely as one with a wrong number.
  const std::pair<int, Challenge> cases[] = {
      {1, {.target = 200}},
      {2, {.goal = Goal::ColorLines, .colors = 2}},
      {3, {.goal = Goal::TimedScore, .target = 100, .seconds = 56}},
      {4, {.target = 150, .swipe = OneDirection, .direction = Up}},
      {5, {.target = 150, .autoDrop = true}},
      {6, {.target = 300, .armorChance = 0.1f}},
      {9, {.target = 230, .armorChance = 0.1f, .swipe = Inverted, .direction = Up}},
      {12, {.goal = Goal::ColorLines, .colorGoal = ColorGoal::TwoColors, .colors = 3, .armorChance = 0.2f}},
      {14, {.target = 310, .armorChance = 0.2f, .swipe = None, .direction = Up}},
      {17, {.goal = Goal::ColorLines, .colorGoal = ColorGoal::Pair, .colors = 2, .armorChance = 0.3f}},
      {18, {.goal = Goal::TimedScore, .target = 190, .seconds = 69, .secondsPerLine = 2, .armorChance = 0.3f}},
      {27, {.goal = Goal::ColorLines, .colorGoal = ColorGoal::Steel, .colors = 2, .armorChance = 0.75f}},
      {49, {.target = 870, .armorChance = 0.6f, .swipe = OneDirection, .direction = Right}},
  };
  for (const auto& [level, rules] : cases) EXPECT_EQ(Challenge::For(level), rules) << "level " << level;
}

TEST(Challenge, ClocksAreRoundedInSinglePrecision) {
  std::vector<int> seconds;
  // Steps through levels 3, 8, 13 and so on up to 68, which gives 14 clocks. They do not simply
  // rise: 76 is followed by 69, and 105 by 101. Doing the sums in another precision may shift a
  // value by a second.
  for (int level = 3; level < 70; level += 5) seconds.push_back(Challenge::For(level).seconds);
  EXPECT_THAT(seconds, testing::ElementsAre(56, 67, 76, 69, 76, 82, 88, 93, 97, 101, 105, 101, 100, 100));
}

TEST(Challenge, StoryLevelsGrowSlowlyAndNeverDropPieces) {
  // Levels 25, 30 and 35 forbid swipes and have no armor chance, while 26 and 36 have one. No row
  // sets autoDrop, so a story level that switched it on would fail the comparison.
  const std::pair<int, Challenge> cases[] = {
      {25, {.target = 300, .swipe = None}},
      {26, {.target = 600, .armorChance = 0.4f}},
      {29, {.target = 470, .armorChance = 0.4f, .swipe = Inverted, .direction = Left}},
      {30, {.target = 300, .swipe = None}},
      {35, {.target = 340, .swipe = None}},
      {36, {.target = 700, .armorChance = 0.5f}},
  };
  for (const auto& [level, rules] : cases) EXPECT_EQ(Challenge::Story(level), rules) << "level " << level;
}

TEST(Challenge, AnyStoredLevelGivesSoundRules) {
  for (int i = 0; i < 5; ++i) {
    // Takes five levels from each end of int and five from 0 downwards, where adding to a level or
    // negating it could overflow.
    for (int level : {Largest - i, -i, std::numeric_limits<int>::min() + i}) {
      for (const Challenge& rules : {Challenge::For(level), Challenge::Story(level)}) {
        // Colour-line levels are won by lines, not points, so they may go without a target.
        EXPECT_TRUE(rules.target > 0 || rules.goal == Goal::ColorLines) << level;
        EXPECT_GE(rules.colors, 2) << level;
      }
    }
  }
}

TEST(Challenge, ScoresClears) {
  EXPECT_EQ(Challenge::LineGain(1, 1, 0), 10);
  // Two lines give 40, the combo of 3 makes that 120, and the steel line adds a flat 100 that the
  // combo does not multiply.
  EXPECT_EQ(Challenge::LineGain(2, 3, 1), 220);
  // The true product does not fit an int, so the gain has to stop at the largest value instead of
  // wrapping.
  EXPECT_EQ(Challenge::LineGain(16, Largest, 16), Largest);
  // Two one-colour lines at combo 3 give 2 x 100 x 2 x 3 = 1200; the classic mode pays nothing for
  // colour.
  EXPECT_EQ(Challenge::Endless(EndlessMode::Color).ColorGain(2, 3), 1200);
  EXPECT_EQ(Challenge::Endless(EndlessMode::Classic).ColorGain(2, 3), 0);
}

TEST(Challenge, JudgesColourGoals) {
  using enum ColorGoal;
  const struct {
    const char* what;
    ColorGoal goal;
    // A line is given as row or column, index, colour and steel, with colour 0 for a mixed line.
    std::vector<Board::Line> lines;
    bool met;
  } cases[] = {
      {"a mixed line", One, {{true, 0, 0}}, false},
      {"a line of one colour", One, {{true, 0, 0}, {false, 4, 3}}, true},
      {"the same colour twice", TwoColors, {{true, 0, 2}, {true, 1, 2}, {true, 2, 0}}, false},
      {"two colours", TwoColors, {{true, 0, 2}, {true, 5, 3}}, true},
      {"touching rows", Pair, {{true, 3, 2}, {true, 4, 2}}, true},
      {"rows apart", Pair, {{true, 3, 2}, {true, 5, 2}}, false},
      {"a row and a column", Pair, {{true, 3, 2}, {false, 4, 2}}, false},
      {"touching rows of two colours", Pair, {{true, 3, 2}, {true, 4, 1}}, false},
      {"steel and colour on two lines", ColorGoal::Steel, {{true, 0, 0, true}, {true, 1, 2}}, false},
      {"steel and colour on one", ColorGoal::Steel, {{true, 0, 2, true}}, true},
  };
  for (const auto& c : cases) {
    // Starts empty for each case, as colours left from an earlier row would count towards
    // TwoColors.
    std::vector<int> colorsDone;
    EXPECT_EQ(Challenge{.colorGoal = c.goal}.ColorGoalMet(c.lines, colorsDone), c.met) << c.what;
  }

  const Challenge rules{.colorGoal = TwoColors};
  std::vector<int> colorsDone;
  EXPECT_FALSE(rules.ColorGoalMet({{true, 0, 5}}, colorsDone));
  EXPECT_TRUE(rules.ColorGoalMet({{true, 0, 2}}, colorsDone)) << "colours are remembered from clear to clear";
}

TEST(Challenge, TellsItsGoalAndItsRule) {
  EXPECT_EQ(Challenge::For(3).GoalText(0), "REACH 100 POINTS");
  EXPECT_EQ(Challenge::For(1).RuleText(), "");
  EXPECT_EQ(Challenge::For(9).RuleText(), "SWIPES ARE REVERSED");
  EXPECT_EQ(Challenge::For(18).RuleText(), "+2 s PER LINE");
  EXPECT_EQ(Challenge::For(19).RuleText(), "SWIPES GO LEFT ONLY");
  EXPECT_EQ(Challenge::Endless(EndlessMode::Color).RuleText(), "ONLY ONE-COLOUR LINES SCORE");
  L::fr = true;
  EXPECT_EQ(Challenge::For(12).GoalText(1), "2 LIGNES DE 2 COULEURS DIFFÉRENTES\u00A0: 1/2");
  EXPECT_EQ(Challenge::For(19).RuleText(), "SWIPE VERS LA GAUCHE SEULEMENT");
  // The switch is global, so leaving it on would turn the texts French for tests that run later in
  // the same process.
  L::fr = false;
}

}  // namespace
}  // namespace korvane
