/*
 * Checks when he plans a theft or an experiment, and which cell he then picks. Each test draws a
 * board as text, turns it into a Situation through SituationOf, and puts it to the planner through
 * Eventually. A planner draws on a random generator and may decline by chance, so an empty answer
 * counts as a refusal only after the repeated tries have failed too.
 */
#include "story/schemes.h"

#include <gmock/gmock.h>

#include "situations.h"

namespace korvane {
namespace {

// What a plan comes to when he has a hundred chances.
template <typename Plan>
auto Eventually(Plan plan) {
  // The seed is fixed, so the tries run the same way each time. The plan is tried once here and up
  // to 100 times more in the loop, all on one generator.
  Rng rng(1);
  auto result = plan(rng);
  for (int i = 0; i < 100 && !result; ++i) result = plan(rng);
  return result;
}

std::optional<Theft> EventualTheft(const Situation& now, bool threatened) {
  return Eventually([&](Rng& rng) { return PlanTheft(now, threatened, rng); });
}

std::optional<GridPos> EventualExperiment(Situation now) {
  // `now` is a copy, so the caller's situation keeps its own armor2.
  now.armor2 = true;
  return Eventually([&](Rng& rng) { return PlanExperiment(now, rng); });
}

TEST(Theft, NeedsAMotive) {
  const struct {
    const char* what;
    const char* board;
    int trust;
    bool named;
    bool threatened;
    std::optional<LineTable> lines;
  } cases[] = {
      {"content", "Za......", 1, false, false, std::nullopt},
      {"wary", "Za......", 0, false, false, LineTable()},
      {"spiteful", "Za......", -3, false, false, StealTaunts},
      {"afraid", "Za......", 5, false, true, ArmorThoughts},
      {"curious", "Za......", 5, true, false, CuriousThoughts},
      {"one armor is enough", "za......", -5, false, true, std::nullopt},
      {"curious again", "za......", -5, true, false, StackThoughts},
      {"angry", "za......", -6, true, false, DoubleTaunts},
      {"out of reach", ".a....../Z2......", -6, true, true, std::nullopt},
  };
  for (const auto& c : cases) {
    Situation now = SituationOf(c.board, c.trust);
    now.named = c.named;
    const auto theft = EventualTheft(now, c.threatened);
    ASSERT_EQ(theft.has_value(), c.lines.has_value()) << c.what;
    // Tables are compared by address, so it must be the very table named in the case. The wary
    // case expects an empty LineTable, which still counts as a value: a theft, but without lines.
    if (theft) EXPECT_EQ(theft->lines.data(), c.lines->data()) << c.what;
    // With armor2 set, the same motive must no longer lead to a theft.
    now.armor2 = true;
    EXPECT_FALSE(EventualTheft(now, c.threatened)) << c.what;
  }
}

TEST(Theft, LooksRightLeftUpAndDown) {
  // He stands at {1, 1}. Row 0 is drawn first and lies at the bottom, so d at {1, 2} is above him
  // and a at {1, 0} below.
  EXPECT_EQ(EventualTheft(SituationOf(".a....../bZc...../.d......", 0), false)->victim, (GridPos{2, 1}));
  // The 2 on his right is no victim, so the search goes on to b on his left.
  EXPECT_EQ(EventualTheft(SituationOf(".a....../bZ2...../.d......", 0), false)->victim, (GridPos{0, 1}));
  EXPECT_EQ(EventualTheft(SituationOf(".a....../.Z....../.d......", 0), false)->victim, (GridPos{1, 2}));
}

TEST(Experiment, StartsFromTheNearestOpenColumn) {
  // Seven rows lie under this in the text, but above it on the board: what each case puts in front
  // is row 0, and he stands at {3, 7}.
  const std::string below = "/......../......../......../......../......../......../...z....";
  EXPECT_EQ(EventualExperiment(SituationOf("........" + below, 0)), (GridPos{3, 7}));
  // Columns 2 and 4 are equally near to column 3, and the left one wins.
  EXPECT_EQ(EventualExperiment(SituationOf("...2...." + below, 0)), (GridPos{2, 7}));
  // Columns 0, 4, 6 and 7 are open. Column 4 is one step away and column 0 three, so 4 is taken.
  EXPECT_EQ(EventualExperiment(SituationOf(".222.2.." + below, 0)), (GridPos{4, 7}));
}

TEST(Experiment, WaitsForTheRightMoment) {
  EXPECT_FALSE(EventualExperiment(SituationOf("...z....", -6)));
  EXPECT_FALSE(EventualExperiment(SituationOf("...z..O.", 0)));

  Situation timed = SituationOf("...z....", 0);
  timed.rules.seconds = 60;
  EXPECT_FALSE(EventualExperiment(timed));

  Situation tight = SituationOf("aaazaaa.", 0);
  // The piece spans rows 0 to 7, so it must stand on row 0, where only {7, 0} is free. It fits
  // there, in column 7.
  tight.trayLeft = {{Shape{{0, 0}, {0, 7}}}};
  EXPECT_TRUE(EventualExperiment(tight));
  // The added cell would need column 8, which is off the board, so the piece has no place left.
  tight.trayLeft = {{Shape{{0, 0}, {0, 7}, {1, 0}}}};
  EXPECT_FALSE(EventualExperiment(tight));
}

}  // namespace
}  // namespace korvane
