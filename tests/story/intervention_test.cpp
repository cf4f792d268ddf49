/*
 * Checks how Blocky helps or hinders the player by changing the board. A test draws a situation as
 * text, rows from the top down and split by slashes, applies one deed, and compares the resulting
 * picture or the refusal. Positions count x from the left and y from the bottom row up. Further
 * tests run Help and Sabotage over random situations to check rules that hold whichever deed is
 * chosen, and measure how often Mischief acts.
 */
#include "story/intervention.h"

#include <gmock/gmock.h>

#include <set>

#include "situations.h"

namespace korvane {
namespace {

using testing::ElementsAre;

constexpr char Refused[] = "refused";
const Shape Domino{{0, 0}, {1, 0}};

// Turns a refusal into text too, so one string comparison covers both results.
std::string Outcome(const std::optional<Intervention>& intervention) {
  return intervention ? PictureOf(intervention->after) : Refused;
}

struct Case {
  const char* what;
  const char* before;
  const char* after;
};

// The situations have a trust of 10. A deed that needs another value sets it inside act, as the
// test of BreakFloor does.
template <typename Act>
void ExpectOutcomes(Act act, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(Outcome(act(SituationOf(c.before, 10))), c.after) << c.what;
}

TEST(Help, FillsTheGapOfALine) {
  ExpectOutcomes(FillHole, {
                               {"with the loneliest block", ".......4/33....../222.2222", "33....../22242222"},
                               {"the hole counts as a block", "4......./2O2.2222", "2O242222"},
                               {"not with himself or with steel", "Z.a...../222.2222", Refused},
                               {"not his own line", "4......./22Z.2222", Refused},
                               {"not a line of steel", "4......./aaa.bbbb", Refused},
                               {"not across a column of steel", "a......4/a22.2222", Refused},
                           });
}

TEST(Help, PushesALineUntilACrossingOneIsFull) {
  // Six of the column's eight cells. The first row passed in adds the seventh, and pushing the
  // bottom row to the right brings the 4 into the eighth.
  const std::string column = ".......2/.......2/.......2/.......2/.......2/.......2/";
  const auto pushed = [&](const std::string& rows) { return Outcome(PushLine(SituationOf(column + rows, 10))); };
  EXPECT_EQ(pushed(".......2/3..4...."), column + ".......2/......34");
  EXPECT_EQ(pushed(".......Z/3..4...."), Refused);
  EXPECT_EQ(pushed(".......2/3..Z...."), Refused);
  EXPECT_EQ(pushed(".......2/a..4...."), Refused);
  EXPECT_EQ(pushed(".......2/O..4...."), Refused);
}

TEST(Help, CompletesLinesOnlyWhenDevotedAndColoursDoNotCount) {
  // The board stays the same throughout, so only trust and goal decide: 7 is enough and 6 is not.
  Situation now = SituationOf("4......./222.2222", 7);
  EXPECT_TRUE(FillHole(now));
  now.trust = 6;
  EXPECT_FALSE(FillHole(now));
  now.trust = 7;
  now.rules.goal = Goal::ColorLines;
  EXPECT_FALSE(FillHole(now));
}

TEST(Help, StripsAnArmorInTheFullestLine) {
  Rng rng(1);
  // In the first case the upper line has five blocks and the lower one four, so the armor goes
  // from the upper.
  ExpectOutcomes([&](const Situation& now) { return Unarmor(now, rng); },
                 {
                     {"of the fullest line", ".333b3../a222....", ".33313../a222...."},
                     {"not in a short line", "a22.....", Refused},
                     {"not his own", "z222....", Refused},
                     {"not out of a steel column", "b......./a222....", Refused},
                 });
}

TEST(Help, TakesALonelyBlockOffACrowdedBoard) {
  // The blocks are counted over the whole board: 1 + 5 + 6 = 12 is crowded, 1 + 4 + 6 = 11 is not.
  // In the last case there are twelve, but all are steel or himself.
  ExpectOutcomes(TakeClutter, {
                                  {"twelve blocks", "......4./33333.../222222..", "33333.../222222.."},
                                  {"eleven blocks", "......4./3333..../222222..", Refused},
                                  {"nothing loose", "......Z./aaaaa.../aaaaaa..", Refused},
                              });
}

TEST(Sabotage, PullsABlockOutOfANearlyFullLine) {
  Rng rng(1);
  const auto pull = PullFromLine(SituationOf("aaZ2aa..", -5), rng);
  // Six blocks stand in the row, and the 2 is the only one that is neither steel nor himself.
  ASSERT_TRUE(pull);
  EXPECT_EQ(pull->spot, (GridPos{3, 0}));
  // The block must leave both its row and its column. Where it lands is up to chance, so the place
  // is read from the move.
  EXPECT_EQ(pull->after.Count(true, 0), 5);
  EXPECT_EQ(pull->after.Count(false, 3), 0);
  EXPECT_EQ(pull->after.cells[pull->moves.at(0).to], 2);
  EXPECT_FALSE(PullFromLine(SituationOf("22222...", -5), rng));
}

TEST(Sabotage, MovesAnArmorOntoANearlyFullLine) {
  Rng rng(1);
  ExpectOutcomes([&](const Situation& now) { return ArmorLine(now, rng); },
                 {
                     {"from elsewhere", ".......c/aaZ2b...", ".......1/aa1bc..."},
                     {"not from the block's own row or column", "...c..../aaZ2b...", Refused},
                     {"not onto a short line", ".......c/aaZ2....", Refused},
                 });
}

TEST(Sabotage, TakesSecondsOnlyFromAClockThatHasThem) {
  // Stealing needs 40 seconds left and happens once. The time loss needs 15, and neither 60
  // seconds nor more help if the rules set no clock.
  Situation now{.rules{.seconds = 90}, .timeLeft = 40};
  EXPECT_TRUE(StealTime(now));
  now.timeTaken = true;
  EXPECT_FALSE(StealTime(now));
  EXPECT_FALSE(StealTime({.rules{.seconds = 90}, .timeLeft = 39.9f}));
  EXPECT_TRUE(TimeLoss({.rules{.seconds = 90}, .timeLeft = 15}));
  EXPECT_FALSE(TimeLoss({.rules{.seconds = 90}, .timeLeft = 14.9f}));
  EXPECT_FALSE(TimeLoss({.timeLeft = 60}));
  // The results agree with rounding up, keeping the last digit and going no lower than 3: 27.4
  // gives 28 and so 8, 20 gives 0 and so 3, 31.2 gives 32, then 2, and so 3.
  EXPECT_EQ(SecondsAfterTimeLoss(27.4f), 8);
  EXPECT_EQ(SecondsAfterTimeLoss(20), 3);
  EXPECT_EQ(SecondsAfterTimeLoss(31.2f), 3);
}

TEST(Sabotage, BlocksTheLastPlaceOfAPlayerWithoutSwipes) {
  Situation now = SituationOf("a.a.a.a./.a.a.a.a/a.a.a.a./.a.a.a.a/a.a.a.a./.a.a.a.a/a.a.2.a./.a..aa.a", -10);
  // The flat domino fits only into cells 2 and 3 of the bottom row. Taking the 2 away from x 4
  // would free a second place beside the empty x 3, which is why the first board is refused.
  now.trayLeft = {{Domino}};
  EXPECT_FALSE(MakeLoss(now));
  now.tilts = 0;
  EXPECT_FALSE(MakeLoss(now)) << "the block would open another place where it stood";

  // Now the 2 has steel on both sides, so the cell it leaves is too narrow for the domino. Moved
  // to (2, 0), it closes the only gap.
  now.board = BoardOf("a.a.a.a./.a.a.a.a/a.a.a.a./.a.a.a.a/a.a.a.a./.a.a.a.a/a.aa2aa./.a..aa.a");
  const auto loss = MakeLoss(now);
  ASSERT_TRUE(loss);
  EXPECT_THAT(loss->moves, ElementsAre(Board::Move{{4, 1}, {2, 0}}));
  now.inTray = true;
  EXPECT_FALSE(MakeLoss(now));
}

TEST(Sabotage, BreaksTheFloorUnderTwoArmors) {
  const auto inTwoArmors = [](Situation now) {
    now.trust = -6;
    now.armor2 = true;
    return BreakFloor(now);
  };
  // The hole opens at the foot of his column and he drops out through it, so the picture
  // afterwards has an O and no z.
  ExpectOutcomes(inTwoArmors, {
                                  {"over an empty column", "..z...../22.2....", "22O2...."},
                                  {"not over a block", "..z...../..2.....", Refused},
                                  {"not twice", "..z...../......O.", Refused},
                              });
  Situation timed = SituationOf("..z.....", -6);
  timed.rules.goal = Goal::TimedScore;
  EXPECT_FALSE(inTwoArmors(timed));
  timed.backstageFound = true;
  EXPECT_TRUE(inTwoArmors(timed));
  // Without the second armor the same situation is refused.
  EXPECT_FALSE(BreakFloor(timed));
}

// A position that play could have reached, with a way on and no swipe to get out of trouble.
Situation RandomSituation(Rng& rng, int trust) {
  Situation now{.board = RandomBoard(rng, 20 + rng.Next(150)), .rules{.target = 1000, .seconds = 90}, .timeLeft = 60};
  // Full lines never stay on the board in play, so they are cleared before he is put on it.
  now.board.ClearLines();
  now.trust = trust;
  now.cell = rng.Pick(Empties(now.board));
  now.board.Place({{0, 0}}, *now.cell, 1, false);
  // If his own block completes a line, another position is drawn. The generator is passed by
  // reference and has moved on, so the attempt is not a repeat.
  if (FullLine(now.board, *now.cell)) return RandomSituation(rng, trust);
  now.armor2 = true;
  now.rules.DealShape(now.board, now.trayLeft, false, 0, rng);
  return now;
}

TEST(Help, NeverKillsHimOrSpoilsSteel) {
  Rng rng(7);
  std::set<Deed> seen;
  for (int i = 0; i < 1000; ++i) {
    const Situation now = RandomSituation(rng, 10);
    auto help = Help(now, rng);
    if (!help) continue;
    seen.insert(help->deed);
    // Lines are cleared first, because a deed that completes his own line would remove him only
    // then.
    help->after.ClearLines();
    ASSERT_EQ(help->after.cells[*now.cell], 1) << PictureOf(now.board);
    ASSERT_FALSE(now.SpoilsSteel(help->after)) << PictureOf(now.board);
  }
  // Shows that the loop met all four deeds. The set sorts them by their order in the enum.
  EXPECT_THAT(seen, ElementsAre(Deed::FillHole, Deed::PushLine, Deed::Unarmor, Deed::TakeClutter));
}

TEST(Sabotage, LeavesThePlayerStuckOnlyOnPurpose) {
  Rng rng(7);
  std::set<Deed> seen;
  for (int i = 0; i < 1000; ++i) {
    Situation now = RandomSituation(rng, -10);
    now.lossLastLevel = i % 3 == 0;
    // Ten seconds are too few for either deed against the clock, 60 are enough for both.
    if (i % 2 == 0) now.timeLeft = 10;
    const auto sabotage = Sabotage(now, rng);
    if (!sabotage) continue;
    seen.insert(sabotage->deed);
    const bool stuck = now.rules.DeadEnd(sabotage->after, now.trayLeft, now.score);
    // Holds in both directions: MakeLoss must leave a dead end, and no other deed may.
    ASSERT_EQ(stuck, sabotage->deed == Deed::MakeLoss) << PictureOf(now.board);
    ASSERT_FALSE(now.lossLastLevel && (stuck || sabotage->deed == Deed::TimeLoss));
  }
  EXPECT_THAT(seen, ElementsAre(Deed::PullFromLine, Deed::ArmorLine, Deed::StealTime, Deed::TimeLoss, Deed::MakeLoss,
                                Deed::BreakFloor));
}

TEST(Mischief, GrowsWithTrustAndWithGrudge) {
  const struct {
    int trust;
    int tilts;
    double share;
  } cases[] = {{-8, 1, 0.36}, {-3, 1, 0.06}, {-2, 0, 0}, {4, 0, 0}, {5, 0, 0.05}, {10, 0, 0.15}, {10, 1, 0}};
  constexpr int Moves = 2000;
  Rng rng(3);
  // Below -2 the share grows by 0.06 a point: -3 gives 0.06 and -8 gives 0.36, about 720 of 2000
  // tries. The tolerance is a fifth of the expected number, so where the share is 0 not one act is
  // allowed. At trust 10 a swipe left to the player is enough to stop him.
  for (const auto& c : cases) {
    Situation now = SituationOf("33333.../222222.a", c.trust);
    now.tilts = c.tilts;
    int acted = 0;
    for (int i = 0; i < Moves; ++i) acted += Mischief(now, rng).has_value();
    EXPECT_NEAR(acted, c.share * Moves, c.share * Moves / 5) << "trust " << c.trust;
  }
}

}  // namespace
}  // namespace korvane
