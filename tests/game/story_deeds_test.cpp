/*
 * Lets him act on the board and checks both the outcome and what is left on screen. A test usually
 * sets his trust, arranges a board, plays moves until the wanted deed begins, and then compares
 * the board or looks for view faults. Visits, armor thefts and falls through the floor are shown
 * over time while play goes on, so many tests interrupt them with a halt, a swipe or a drag. A
 * long random game at three levels of trust then checks that view and state agree.
 */
#include <gmock/gmock.h>

#include "../model/board_picture.h"
#include "base/layout.h"
#include "story/situation.h"
#include "support/story_player.h"

namespace korvane {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Nothing of a deed is left on screen once he has had time to go home.
void ExpectTidy(StoryPlayer& player) {
  // The turn is over before he is home, so three more seconds must pass before leftovers count as
  // faults.
  player.Rest();
  player.Run(3);
  EXPECT_EQ(player.ViewFaults(), "");
  EXPECT_THAT(player.FindAll(ZizovFx), IsEmpty());
  EXPECT_THAT(player.FindAll("Arm"), IsEmpty());
}

// Sends him out without a move of the player's, to do nothing.
void PayVisits(StoryPlayer& player, int count) {
  Visits& visits = player.Him().visits;
  // The visits are queued first, at columns 0, 1 and so on of row 4, each with an empty deed. The
  // routine started afterwards plays them one after another.
  for (int i = 0; i < count; ++i) visits.Visit(CellPos({i, 4}), Jibes, [] {});
  player.GetGame().routines.Start(visits.ZizovVisits());
}

void ArmTheExperiment(StoryPlayer& player) {
  player.Arrange("...Z....");
  player.WearTwoArmors();
  // The deed is not certain to come on a given move, so moves are repeated until the experiment is
  // on. The two armors have to be put on before that.
  player.MoveUntil("...4..../..2Z..../..234...", [&] { return player.State().experiment; });
  player.Rest();
}

TEST(Visits, ShowEveryChangeToTheBoard) {
  const struct {
    int trust;
    LineTable lines;
    // The gap at 3,0 is filled by a block that is already on the board. Eight blocks then clear
    // and none is added, which gives -8; a new block would give -7.
    const char* board;
    int blocksGained;
  } cases[] = {
      {10, FillThoughts, "Z......./4......./222.2222", -8},
      {10, PushThoughts, "Z......2/.......2/.......2/.......2/.......2/.......2/3..4....", -8},
      {10, UnarmorThoughts, "Z......./......../222a....", 0},
      {10, ClutterThoughts, "Z......./33333.../222222..", -1},
      {-8, PullTaunts, "Z......./......../222222..", 0},
      {-8, ArmorTaunts, "Z.....a./......../22222...", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    StoryPlayer player({.trust = c.trust});
    player.PlayStory();
    player.State().tilts = 0;
    player.MoveUntilVisit(c.board, c.lines);
    // While his visitor is out, his own block is hidden, so that he is not seen twice.
    EXPECT_FALSE(player.Him().Body().IsShown());
    player.Rest();
    // Siblings with a higher index are drawn later, so every visible block needs a lower index
    // than the visitor.
    const int visitor = player.Him().visits.Visitor().SiblingIndex();
    for (const Node& view : player.State().views) {
      if (view.IsShown()) EXPECT_LT(view.SiblingIndex(), visitor) << "a block covers him";
    }
    ExpectTidy(player);

    // Zero marks an empty cell, so all cells less the zeros are the blocks.
    const auto blocks = [](const Board& board) { return N * N - std::ranges::count(board.cells, 0); };
    constexpr int HimAndThePlacedBlock = 2;
    // The picture is counted without him, and each move also places a block. In the first case 8
    // blocks plus 2 less 8 leaves 2.
    EXPECT_EQ(blocks(player.State().board), blocks(BoardOf(c.board)) + HimAndThePlacedBlock + c.blocksGained);
  }
}

TEST(Visits, TakeSecondsAndAreRememberedWhenTheyCostTheLevel) {
  StoryPlayer player({.trust = -8});
  player.PlayStory();
  PlayState& state = player.State();
  state.rules.seconds = 300;
  state.timeLeft = 300;
  player.MoveUntilVisit("Z.......", TimeTaunts);
  const float before = state.timeLeft;
  player.Rest();
  // The visit has to take between 10.5 and 12.5 seconds off the clock.
  EXPECT_NEAR(state.timeLeft, before - 11.5f, 1);

  state.trust = -10;
  player.MoveUntilVisit("Z.......", TimeLossTaunts);
  EXPECT_TRUE(player.RunUntil([&] { return player.Sees("TIME IS UP"); }, 11));
  // The loss is read from the store, since it must outlast the level that it ended.
  EXPECT_EQ(player.Store().Load(LossKey(0)), 1);
}

TEST(Visits, AHaltShowsHisBlockAgain) {
  StoryPlayer player({.trust = -8});
  player.PlayStory();
  player.MoveUntilVisit("Z......./......../222222..", PullTaunts);
  // Reaching the target during the visit ends the level while his block is still hidden. The view
  // check fails if nothing shows it again.
  player.State().score = player.State().rules.target;
  player.Rest();
  EXPECT_TRUE(player.Sees("LEVEL CLEAR"));
  EXPECT_EQ(player.ViewFaults(), "");
  EXPECT_THAT(player.FindAll(ZizovFx), IsEmpty());
}

TEST(Visits, KeepHisBlockHiddenUntilTheLastVisitorIsGone) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("...Z....", {"5"});
  PayVisits(player, 2);
  // With two visits queued, his block must not flash up between them: the first time it is shown,
  // no visitor may be left.
  ASSERT_TRUE(player.RunUntil([&] { return player.Him().Body().IsShown(); }));
  EXPECT_FALSE(player.Him().visits.Visitor());
}

TEST(Visits, EndEarlyWhenHisPieceIsPickedUp) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("........", {"Z", "5"});
  PayVisits(player, 1);
  ASSERT_TRUE(player.RunUntil([&] { return !player.FindAll("Arm").empty(); }));
  // The arm has come and gone, so the deed is done, but he is not home yet. Picking up his piece
  // now has to cut the way back short.
  ASSERT_TRUE(player.RunUntil([&] { return player.FindAll("Arm").empty(); }));
  ASSERT_FALSE(player.Him().Body().IsShown());
  player.Hold(0, {3, 3});
  player.Run(0.3f);
  EXPECT_TRUE(player.Him().Body().IsShown());
}

TEST(Story, AHaltLeavesTheBoardAtRest) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("2..Z....", {"5"});
  const Node him = player.Him().Body();
  ASSERT_TRUE(player.RunUntil([&] { return him.Find("Limbs").IsShown(); }));
  player.Him().effects.RefreshCell({0, 0});
  // Stops partway through the refresh, when the sizes may differ from 1, so that the halt has
  // something to put right.
  player.Run(0.15f);

  player.GetGame().Halt();
  EXPECT_FALSE(him.Find("Limbs").IsShown());
  for (const Node& view : {him, player.State().views[{0, 0}]}) EXPECT_EQ(view.Scale(), Vec2(1));
}

TEST(Armor, ASecondOneIsSpentInPlaceOfHisLife) {
  StoryPlayer player({.trust = -6});
  player.PlayStory();
  PlayState& state = player.State();
  player.Arrange(".2aZb222", {"5", "5"});
  const Vec2 home = state.tray[0]->rt.WorldPosition();
  // Each round holds a piece over the gap that would clear his row, then lets go below the tray so
  // that nothing is placed. He answers the threat only sometimes, hence up to 30 tries.
  for (int threat = 0; threat < 30 && state.board.armor[{3, 0}] == 0; ++threat) {
    player.Hold(0, {0, 0});
    player.PointerMove(home - Vec2(0, 50));
    player.PointerUp();
  }
  ExpectTidy(player);
  // The armor moves, it is not copied: he now wears the b, and the block at 4,0 that had it is a
  // plain 1.
  ASSERT_EQ(PictureOf(state.board), ".2ab1222");
  const Color single = player.Him().Body().GetColor();

  // An attempt may come to nothing, so it is repeated until the second armor is on.
  for (int move = 0; move < 30 && !state.armor2; ++move) player.Him().armor.StealArmor(false);
  ExpectTidy(player);
  ASSERT_EQ(PictureOf(state.board), ".21a1222");
  EXPECT_NE(player.Him().Body().GetColor(), single);

  // This fills the gap and clears the row. Only he stays; the second armor is gone, his color is
  // that of a single one again, and no death is counted.
  player.Drag(0, {0, 0});
  EXPECT_EQ(PictureOf(state.board), "...a....");
  EXPECT_EQ(player.Him().Body().GetColor(), single);
  EXPECT_EQ(state.deaths, Blocky::Awake);
  ExpectTidy(player);
}

TEST(Armor, ATheftSurvivesWhateverHappensWhileItIsShown) {
  // Breaks in at eight moments, from 0 to 35 frames at 60 a second, which is up to about 0.58
  // seconds into the show.
  for (int frames = 0; frames < 36; frames += 5) {
    for (const bool halt : {false, true}) {
      StoryPlayer player({});
      player.PlayStory();
      player.MoveUntil("..Zaa.../......../22.2.222", [&] { return player.State().board.armor[{2, 2}] != 0; });
      player.Run(frames / 60.0f);
      if (halt) {
        player.GetGame().Halt();
      } else {
        player.Swipe(Down);
      }
      ExpectTidy(player);
    }
  }
}

TEST(Floor, TheExperimentDropsHimThroughItEvenWhereSwipesAreReversed) {
  StoryPlayer player({});
  player.PlayStory();
  player.Store().Save(BackstageKey(0), 1);
  PlayState& state = player.State();
  state.rules.swipe = SwipeRule::Inverted;
  ArmTheExperiment(player);
  player.Run(1);
  EXPECT_THAT(player.Bubble(), HasSubstr("SWIPE DOWN, PLEASE"));
  // Under the inverted rule an upward swipe would normally act as a downward one. The experiment
  // takes directions literally, so this swipe must leave it waiting.
  player.Swipe(Up);
  ASSERT_TRUE(state.experiment);

  player.Swipe(Down);
  EXPECT_FALSE(state.experiment);
  // Column 3 held 3, him and 4 from the bottom up. All three are gone through the hole, while the
  // 2s and the 4 beside it stay; the 5 is the placed block.
  EXPECT_EQ(PictureOf(state.board), "..2...../..2O4..5");
  EXPECT_EQ(state.tilts, 1);
  EXPECT_EQ(state.deaths, Blocky::Awake);
  EXPECT_THAT(player.FindAll("Hole"), SizeIs(1));

  // Placing the only piece empties the tray and forces a new deal, which is when he could come
  // back.
  const auto dealAnew = [&] {
    player.Arrange("...O....", {"5"});
    player.Drag(0, {0, 0});
  };
  dealAnew();
  EXPECT_FALSE(state.BlockySlot()) << "his figure is still falling";
  player.Run(3);
  dealAnew();
  EXPECT_TRUE(state.BlockySlot());
}

TEST(Floor, ASwipeThatComesBeforeHisRequestLeavesNoBubble) {
  StoryPlayer player({});
  player.PlayStory();
  ArmTheExperiment(player);
  // His request appears only a little later, so the swipe ends the experiment before he has
  // spoken. The request must then not turn up afterwards.
  ASSERT_EQ(player.Bubble(), "");
  player.Swipe(Down);
  ASSERT_FALSE(player.State().experiment);
  EXPECT_EQ(player.Bubble(), "");
}

TEST(Floor, HeDoesNotSnoreAsHeFalls) {
  for (const bool intoTheHole : {false, true}) {
    StoryPlayer player({});
    player.PlayStory();
    // He falls in two ways: sliding down into a hole that is there, or breaking the floor where he
    // stands. He is asleep before each.
    player.Arrange(intoTheHole ? "...Z..../...O...." : "...Z....", {"5"});
    const Node him = player.Him().Body();
    ASSERT_TRUE(player.RunUntil([&] { return him.Find("Zz").IsShown(); }));
    if (intoTheHole) {
      player.Flick(Down);
    } else {
      player.Him().floor.BreakThrough(FloorTaunts);
    }
    // His figure has to exist still, or the missing Zz would prove nothing.
    ASSERT_TRUE(him);
    EXPECT_FALSE(him.Find("Zz").IsShown());
  }
}

TEST(Floor, BreaksUnderHisAngerAndCompletesTheBottomRow) {
  StoryPlayer player({.trust = -6});
  player.PlayStory();
  player.Arrange("...Z....");
  player.WearTwoArmors();
  player.MoveUntil("...Z..../......../222.2222", [&] { return player.State().board.HasHole(); });
  player.Rest();
  // The hole stands in for the block missing at 3,0, so the row is complete and clears. The count
  // drops to 1 instead of staying at 8.
  EXPECT_EQ(player.State().board.Count(true, 0), 1);
  EXPECT_EQ(player.ViewFaults(), "");
  player.Run(0.5f);
  EXPECT_THAT(player.Bubble(), testing::AnyOf(FloorTaunts[0].en, FloorTaunts[1].en));

  // A halt takes away the hole as well as whatever is still falling.
  player.GetGame().Halt();
  EXPECT_THAT(player.FindAll("Hole"), IsEmpty());
  EXPECT_THAT(player.FindAll(ZizovFx), IsEmpty());
}

TEST(Floor, WhatSlidesIntoTheHoleIsDebrisButHeComesBack) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("...4..../...Z..../...O....", {"5"});
  player.Swipe(Down);
  player.Run(1);
  EXPECT_EQ(player.State().deaths, Blocky::Awake);
  // Falling in is no death: he is owed to the tray again.
  EXPECT_TRUE(player.State().blockyDue);
  const auto debris = player.FindAll(ZizovFx);
  ASSERT_THAT(debris, SizeIs(1));

  // World positions change with the window, so the place is compared in board coordinates, before
  // and after.
  const Vec2 spot = player.Him().effects.BoardPoint(debris[0]);
  player.GetEngine().scene.Resize({1280, 720});
  EXPECT_LT(Length(player.Him().effects.BoardPoint(debris[0]) - spot), 1) << "it stays under the board";

  // Debris lies in reach of the finger but must not be taken for a piece.
  player.PointerDown(debris[0].WorldPosition());
  EXPECT_FALSE(player.State().dragging);
  player.PointerUp();
  ExpectTidy(player);
}

// Hasty and careless: the next move begins as soon as the last is over.
void MoveAtRandom(Player& player, Rng& rng) {
  const PlayState& state = player.State();
  const int slot = rng.Next(TraySlots);
  const auto fits = [&](GridPos at) { return state.tray[slot] && state.board.CanPlace(state.tray[slot]->shape, at); };
  // An empty slot gives no origins, so it leads to a swipe just as a piece without room does. Four
  // drags in five take the first origin that fits.
  const std::vector<GridPos> origins = CellsWhere(fits);
  if (origins.empty() || state.experiment) {
    player.Swipe(rng.Pick(AllDirections));
  } else {
    player.Drag(slot, rng.Chance(0.8) ? origins.front() : rng.Pick(origins));
  }
}

TEST(Story, TheScreenKeepsUpWithTheBoardWhateverHeDoes) {
  for (const int trust : {-10, 0, 10}) {
    StoryPlayer player({.named = trust != -10});
    player.PlayStory();
    player.Store().Save(BackstageKey(0), 1);
    PlayState& state = player.State();
    Rng rng(1);
    for (int move = 1; move <= 600; ++move) {
      // Deeds and deaths change his trust, so it is set back before each move to keep him in the
      // same mood throughout.
      state.trust = trust;
      state.rules.armorChance = 0.5f;
      MoveAtRandom(player, rng);
      // Every twentieth move gives him three seconds to come home, since the views may rightly
      // differ while he is out.
      if (move % 20 == 0) player.Run(3);
      if (move % 20 == 0 || !state.playing)
        ASSERT_EQ(player.ViewFaults(), "") << "trust " << trust << ", move " << move;
      // Checked after every move, even in the middle of a visit: he is never on the board and in
      // the tray at once.
      ASSERT_FALSE(state.BlockyCell() && state.BlockySlot());
      if (state.BlockyCell()) ASSERT_EQ(state.board.cells[*state.BlockyCell()], Blocky::Color);
      if (state.playing) continue;
      // The next game starts further into the story, by as many steps as moves were made, so the
      // levels vary.
      player.Store().Save(StoryKey(0), Blocky::StoryStart + move);
      player.GetGame().play.NewGame();
      player.SkipIntro();
    }
  }
}

TEST(Guest, HelpsInChallengesWhileTheSwitchIsOn) {
  StoryPlayer player({.trust = -7, .ended = true});
  player.Tap("CHALLENGES");
  player.SkipIntro();
  // Replacing the rules leaves only a target, far enough off that the level does not end first.
  player.State().rules = {.target = 5000};
  player.State().tilts = 0;
  // As a guest he has no block of his own; only his visitor comes.
  EXPECT_FALSE(player.Him().Body());
  player.MoveUntil("222a....", [&] { return static_cast<bool>(player.Him().visits.Visitor()); });
  player.Rest();
  EXPECT_THAT(player.Bubble(), Not(IsEmpty()));
  EXPECT_EQ(player.Log(), "");
  // He took the armor off the a, a kind deed, although the stored trust is -7. That trust must
  // come out of the challenge unchanged.
  EXPECT_EQ(player.State().board.armor, Grid<int>());

  player.GetGame().ShowMenu();
  EXPECT_EQ(player.State().trust, -7);
  // This button is the switch for the guest. The relaunch shows that turning it off is stored.
  player.Tap("ZIZOV");
  player.Relaunch();
  player.OpenSlot();
  player.Tap("CHALLENGES");
  EXPECT_FALSE(player.State().guest);
}

}  // namespace
}  // namespace korvane
