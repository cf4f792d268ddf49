/*
 * Plays whole levels through a simulated player who taps, drags and swipes, then checks the
 * screen, the game state and the store. A typical test opens a level, replaces the board and tray
 * with Arrange, sets the score or the clock just short of its limit and makes the move that
 * decides the game. Board pictures list their rows from top to bottom, so the last one is row 0,
 * and a short picture fills the bottom of the board. Relaunch before a check shows that a result
 * was really stored.
 */
#include <gmock/gmock.h>

#include "base/layout.h"
#include "support/blank_graphics.h"
#include "support/player.h"

namespace korvane {
namespace {

// No line is near, and only single cells fit.
constexpr auto Checkered = "2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2";

TEST(GoalCard, HoldsPlayBackUnlessItIsTapped) {
  Player player({}, [](Guard& store) { store.Save(SlotKey(0), 9); });
  player.OpenSlot();
  player.Tap("CHALLENGES");
  player.Run(0.5f);
  player.TapOn(player.View().hud.menuButton);
  player.Run(1.5f);
  EXPECT_TRUE(player.Sees("REACH 230 POINTS"));
  EXPECT_FALSE(player.Sees("SWIPES ARE REVERSED"));
  EXPECT_FALSE(player.State().playing);
  player.Run(1);
  EXPECT_TRUE(player.Sees("SWIPES ARE REVERSED"));
  EXPECT_EQ(player.View().goal.pill.Size(), GoalCard);

  player.GetGame().play.NewGame();
  player.Run(0.5f);
  player.TapOn(player.View().goal.pill);
  player.Run(0.6f);
  EXPECT_TRUE(player.State().playing);
}

TEST(GoalCard, StaysInTheMiddleAndFindsItsPlaceWhenTheWindowGrows) {
  Player player({}, [](Guard& store) { store.Save(SlotKey(0), 6); });
  player.OpenSlot();
  player.Tap("CHALLENGES");
  const Node& card = player.View().goal.pill;
  const Node& log = player.View().hud.logBox;
  const float logY = log.Position().y;

  player.GetEngine().scene.Resize({540, 1500});
  player.Run(1);
  EXPECT_EQ(card.Position(), Vec2(0));
  EXPECT_LT(log.Position().y, logY);

  // Holds the card's height in the last frame before play begins, since the assignment stops once
  // playing is true. It has to match the final height within one unit, so a flight towards the old
  // window's place would show up here.
  float arrivesAt = 0;
  player.RunUntil([&] {
    if (!player.State().playing) arrivesAt = card.Position().y;
    return player.State().playing;
  });
  EXPECT_NEAR(arrivesAt, card.Position().y, 1);
}

TEST(Winning, ByScoreStoresTheNextLevelAndTellsOfAnUnlockedMode) {
  Player player;
  player.PlayLevel(10);
  // The swipe drops the seven 2s beside the 3 and fills row 0. That line is worth 10 points,
  // exactly what is missing.
  player.Arrange("2222222./.......3");
  player.State().score = player.State().rules.target - 10;
  player.Swipe(Down);

  EXPECT_TRUE(player.Sees("LEVEL CLEAR!"));
  EXPECT_TRUE(player.Sees("ENDLESS: CLASSIC"));
  EXPECT_FALSE(player.CanTap("HIDE"));

  player.Tap("NEXT LEVEL");
  player.SkipIntro();
  EXPECT_TRUE(player.Sees("LEVEL 11"));
  player.Arrange("........", {"2"});
  player.State().score = player.State().rules.target - 1;
  // A placed cell is worth one point, which closes the gap of 1.
  player.Drag(0, {0, 0});
  EXPECT_TRUE(player.Sees("LEVEL CLEAR!"));
  EXPECT_FALSE(player.Sees("NEW MODE!"));

  player.Relaunch();
  EXPECT_TRUE(player.Sees("LEVEL 12"));
}

TEST(Winning, AColourLevelTakesItsFeatWhateverTheScore) {
  Player player;
  player.PlayLevel(12);
  player.Arrange(".5555555/.3333333/.3333333/.5333333", {"3/3", "3", "5"});

  // The column completes row 1 in 3s and row 0 with a stray 5 in it, and the next piece completes
  // row 2, again in 3s. Lines of the same colour count once, hence 1/2. The row of 5s then brings
  // the second colour.
  player.Drag(0, {0, 0});
  player.Drag(1, {0, 2});
  EXPECT_TRUE(player.Sees("COLOURS: 1/2"));
  EXPECT_FLOAT_EQ(player.View().goal.fill.Size().x, GoalCard.x / 2);

  player.Drag(2, {0, 3});
  EXPECT_TRUE(player.Sees("LEVEL CLEAR!"));
  EXPECT_EQ(player.Store().Load(SlotKey(0)), 13);
}

TEST(Winning, TheFirstStoryLevelComesAgainUntilTheStoryOpens) {
  Player player;
  player.PlayLevel(25);
  ASSERT_TRUE(player.State().story);
  player.Arrange("........", {"2"});
  player.State().score = player.State().rules.target;
  player.Drag(0, {0, 0});

  // The win leads back to level 25, and both keys hold 25 rather than 26.
  player.Tap("NEXT LEVEL");
  EXPECT_EQ(player.State().level, 25);
  EXPECT_EQ(player.Store().Load(StoryKey(0)), 25);
  EXPECT_EQ(player.Store().Load(SlotKey(0)), 25);
}

TEST(Winning, TheLastLevelThatCanBeCountedStaysTheLast) {
  constexpr int Largest = std::numeric_limits<int>::max();
  Player player({}, [](Guard& store) { store.Save(StoryOpenKey(0), 1); });
  player.PlayLevel(Largest);
  player.Arrange(".2222222", {"3"});
  // The placed cell and its full line would carry the score past the largest int, so it has to
  // stop there. The level number has no successor either and is stored unchanged.
  player.State().score = Largest - 1;
  player.State().goalMet = true;
  player.Drag(0, {0, 0});

  EXPECT_TRUE(player.Sees("LEVEL CLEAR!"));
  EXPECT_EQ(player.State().score, Largest);
  EXPECT_EQ(player.Store().Load(SlotKey(0)), Largest);
}

TEST(Losing, NamesItsReasonAndBlinksThePiecesToBlame) {
  // Once the 3 is placed, 55 has no room in either case. With 44 beside it nothing fits, so both
  // blink. A single 4 still fits, but one more cell completes no line and makes no room for 55,
  // which alone is to blame.
  const struct {
    const char* last;
    const char* reason;
    bool lastBlinks;
  } cases[] = {{"44", "NO MOVES LEFT", true}, {"4", "THE PIECES LEFT\nWILL NOT FIT", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Player player;
    player.PlayLevel(14);
    player.Arrange(Checkered, {"3", "55", c.last});
    player.Drag(0, {0, 0});
    player.Run(0.25f);

    EXPECT_TRUE(player.Sees(c.reason));
    EXPECT_LT(player.State().tray[1]->rt.Opacity(), 0.5f);
    EXPECT_EQ(player.State().tray[2]->rt.Opacity() < 0.5f, c.lastBlinks);
    player.Tap("RETRY");
    player.SkipIntro();
    EXPECT_TRUE(player.Sees("LEVEL 14"));
    EXPECT_EQ(player.State().score, 0);
    EXPECT_EQ(player.ViewFaults(), "");
  }
}

TEST(Losing, WaitsForTheLastSwipe) {
  Player player;
  player.PlayLevel(1);
  // The same dead end loses level 14, but here a swipe is left, so the game goes on and says so.
  player.Arrange(Checkered, {"3", "55"});
  player.Drag(0, {0, 0});
  EXPECT_TRUE(player.Sees("No room! Swipe the board"));
  EXPECT_TRUE(player.State().playing);
}

TEST(Losing, ThePanelHidesWhileHeldAndComesBackWhenFocusGoes) {
  Player player;
  player.PlayLevel(14);
  player.Arrange(Checkered, {"3", "55"});
  player.Drag(0, {0, 0});

  // The pointer stays down to the end: the loss of focus alone has to bring the panel back.
  player.PointerDown(player.View().end.hideButton.WorldPosition());
  EXPECT_FALSE(player.Sees("LEVEL FAILED"));
  player.GetGame().OnFocus(false);
  EXPECT_TRUE(player.Sees("LEVEL FAILED"));
}

TEST(Losing, ShowsThePanelAlsoWhenTheScreenCannotBeBlurred) {
  Player player;
  player.PlayLevel(14);
  player.Arrange(Checkered, {"3", "55"});
  // The reference cast throws if the harness uses another graphics class, so the test cannot pass
  // without the refusal being set.
  dynamic_cast<BlankGraphics&>(player.GetEngine().graphics).refuses = true;
  player.Drag(0, {0, 0});

  EXPECT_TRUE(player.Sees("LEVEL FAILED"));
  EXPECT_FALSE(player.View().end.backdrop.blur.IsEnabled());
  EXPECT_THAT(player.TakeVibrations(), testing::ElementsAre(Vibration::Light, Vibration::Failure));
}

TEST(Losing, AnEndlessRunKeepsItsRecord) {
  for (const EndlessMode mode : {EndlessMode::Classic, EndlessMode::Swipe}) {
    Player player;
    player.PlayEndless(mode);
    player.State().score = 77;
    if (mode == EndlessMode::Swipe) {
      // The slide leaves room for the second piece, but only the first is tried.
      player.Arrange("2222222./2222222./2222222./2222222./2222222./2222222./2222222./........", {"33/33", "3"});
      player.Swipe(Down);
    } else {
      // With no swipe left to wait for, the checkered board ends the run.
      player.State().tilts = 0;
      player.Arrange(Checkered, {"3", "55"});
      player.Drag(0, {0, 0});
    }
    // Read after the move, since placing the 3 in Classic adds a point to the 77, while the slide
    // in Swipe mode completes no line.
    const int score = player.State().score;
    EXPECT_TRUE(player.Sees("GAME OVER"));
    EXPECT_TRUE(player.Sees("BEST " + std::to_string(score)));
    player.Relaunch();
    EXPECT_EQ(player.Store().Load(BestKeyOf(mode, 0)), score);
  }
}

TEST(LevelClock, GainsTimeForLinesAndTicksOutTheLastTenSeconds) {
  Player player;
  player.PlayLevel(18);
  const Label& clock = player.View().hud.timerText;
  player.Arrange(".2222222/.2222222/.2222222", {"3/3/3", "4"});
  // 1:15 is 75 seconds, so the three lines bring about six.
  player.State().timeLeft = 69;
  player.Hold(0, {0, 0});
  player.PointerUp();
  player.Frame();
  EXPECT_EQ(clock.Text(), "1:15");
  EXPECT_EQ(clock.GetColor(), Green);

  player.Rest();
  // The clock rounds up, so 10.5 reads 0:11. Running 11 seconds covers all that is left, with one
  // tick for each of the last ten.
  player.State().timeLeft = 10.5f;
  player.TakeSounds();
  player.Hold(1, {4, 4});
  EXPECT_EQ(clock.Text(), "0:11");
  player.Run(11);
  EXPECT_EQ(std::ranges::count(player.TakeSounds(), "Tick"), 10);
  EXPECT_TRUE(player.Sees("TIME IS UP"));
  EXPECT_EQ(player.State().tray[1]->rt.Scale(), Vec2(TrayScale)) << "the piece in hand goes back";
  EXPECT_EQ(player.State().tray[1]->rt.Opacity(), 1);
  EXPECT_EQ(player.Store().Load(SlotKey(0)), 18);
}

TEST(LevelClock, LetsTheTurnUnderWayWin) {
  Player player;
  player.PlayLevel(3);
  player.Arrange(".2222222", {"3"});
  player.State().score = player.State().rules.target - 5;
  // Time is meant to run out before the turn is over. The placed cell gives just one of the five
  // missing points, so the win has to come from the line it completes.
  player.State().timeLeft = 0.2f;
  player.Drag(0, {0, 0});
  EXPECT_TRUE(player.Sees("LEVEL CLEAR!"));
}

TEST(MessageLog, KeepsThreeLinesAndFadesTheOlderOnes) {
  Player player;
  player.PlayLevel(1);
  MessageLog& log = player.GetGame().play.log;
  // The fourth message pushes out the first, and the line break inside the third becomes two
  // spaces, so that a message keeps to one line. The newest has its own colour, and the two before
  // it get the alphas AA and 66.
  for (const char* text : {"a", "b", "c\nd", "e"}) log.Log(text);
  EXPECT_EQ(player.View().hud.logText.Text(),
            "<color=#FFFFFF66>b</color>\n<color=#FFFFFFAA>c  d</color>\n<color=#FFD60A>e</color>");
}

}  // namespace
}  // namespace korvane
