/*
 * Plays whole games through a scripted player to check what becomes of a stored run and of the
 * question asked before quitting. A run is kept as text under its key. The tests compare that text
 * with one encoded from the live state, or plant their own text and see what the game makes of it.
 * Loading a run takes it out of the store, so each save can be resumed once. The later tests open
 * the quit question, or leave a game, while a turn is still running.
 */
#include <gtest/gtest.h>

#include "play/run_code.h"
#include "support/story_player.h"

namespace korvane {
namespace {

const std::string ClassicRun = RunKey(EndlessMode::Classic, 0);

// Two equal codes mean equal score, swipes, board and tray, so one comparison covers the whole
// run.
std::string CodeOf(const PlayState& state) {
  return EncodeRun(state.score, state.tilts, state.board, state.tray);
}

TEST(SavedRun, SurvivesARelaunchOnceAndCannotBeSavedAgain) {
  Player player;
  player.PlayEndless(EndlessMode::Classic);
  // Pictures list rows from the top, so the last one is row 0. Dragging slot 2 away leaves a
  // half-used tray, which the save has to bring back as it was.
  player.Arrange("aa....../.2222222", {"3/3", "bb", "4./44"});
  player.Drag(2, {4, 4});
  const std::string saved = CodeOf(player.State());
  player.Tap("MENU");
  player.Tap("SAVE AND QUIT");

  player.Relaunch();
  player.OpenSlot();
  player.Tap("RESUME SAVED GAME");
  EXPECT_TRUE(player.Sees("GAME RESUMED"));
  EXPECT_EQ(CodeOf(player.State()), saved);
  EXPECT_EQ(player.ViewFaults(), "");
  player.Tap("SAVE x0");
  EXPECT_TRUE(player.Sees("SAVE ALREADY USED"));

  // The resumed game was never saved again, so a second launch finds nothing.
  player.Relaunch();
  EXPECT_EQ(player.Store().LoadText(ClassicRun), "");
}

TEST(SavedRun, IsLostWithTheGameThatGoesOnAfterIt) {
  Player player;
  player.PlayEndless(EndlessMode::Classic);
  player.Drag(0, {0, 0});
  player.Tap("SAVE x1");
  player.Tap("CANCEL");
  // Cancelling must neither write the run nor spend the save, which is why x1 can be tapped again.
  EXPECT_EQ(player.Store().LoadText(ClassicRun), "");
  player.Tap("SAVE x1");
  player.Tap("SAVE");
  EXPECT_TRUE(player.Sees("GAME SAVED"));
  EXPECT_EQ(player.Store().LoadText(ClassicRun), CodeOf(player.State()));

  // Quitting ends the game for good: the stored run goes with it, yet its score still counts as
  // the best.
  player.Tap("MENU");
  player.Tap("QUIT");
  EXPECT_FALSE(player.Sees("RESUME SAVED GAME"));
  EXPECT_TRUE(player.Sees("BEST " + std::to_string(player.State().score)));
}

TEST(SavedRun, ABadCodeGivesAFreshGameAndExtrasCountOnlyInTheStory) {
  Board board;
  board.cells[{0, 0}] = 1;
  // These extras point at cell 0,0, which holds a block of his color, so he would appear there if
  // an endless game heeded them.
  const std::string withExtras = EncodeRun(40, 2, board, {}) + "#25;9;;1;0;0;-1;0;1";
  // The junk code has a readable score of 40, but its bad board makes the whole code void and the
  // score starts at 0.
  for (const std::string& stored : {std::string("1|40|2|junk|||"), withExtras}) {
    Player player({}, [&](Guard& store) { store.SaveText(ClassicRun, stored); });
    player.PlayEndless(EndlessMode::Classic);
    const bool good = stored == withExtras;
    EXPECT_EQ(player.State().score, good ? 40 : 0);
    EXPECT_TRUE(player.Sees(good ? "SAVE x0" : "SAVE x1"));
    // The good code carries an empty tray, so resuming has to deal new pieces.
    EXPECT_FALSE(player.State().TrayEmpty());
    EXPECT_FALSE(player.State().BlockyCell());
    EXPECT_EQ(player.Store().LoadText(ClassicRun), "");
  }
}

TEST(SavedRun, TheExtrasMakeHimOnlyOfAPieceThatLooksLikeHim) {
  // Only a single block of color 1 at the origin passes. The others fail by color, by offset and
  // by size.
  const std::pair<std::string, bool> cases[] = {
      {"1/0/0.0", true}, {"2/0/0.0", false}, {"1/0/1.1", false}, {"1/0/0.0_1.0", false}};
  for (const auto& [piece, isHim] : cases) {
    StoryPlayer player({});
    player.Store().SaveText(StoryRunKey(0),
                            "1|0|1|" + Board().Encode() + "|3/0/0.0|" + piece + "|#25;9;;0;-1;-1;1;0;1");
    player.TapOn(player.View().menu.story);
    ASSERT_TRUE(player.State().runSaved);
    EXPECT_EQ(player.State().BlockySlot() == 1, isHim) << piece;
    // A piece that is refused does not lose him: he is owed to the tray instead.
    EXPECT_EQ(player.State().blockyDue, !isHim) << piece;
  }
}

TEST(Question, WaitsForTheTurnAndStopsTheClock) {
  Player player;
  player.PlayLevel(3);
  EXPECT_FALSE(player.Sees("SAVE x"));
  player.Arrange("2222222./.......3");
  // The 2s fall to row 0 and complete it beside the 3. The tap on MENU comes while that turn is
  // running, so the question has to wait.
  player.Flick(Down);
  player.Tap("MENU");
  EXPECT_FALSE(player.Sees("QUIT THE LEVEL?"));

  player.Rest();
  ASSERT_TRUE(player.Sees("QUIT THE LEVEL?"));
  EXPECT_EQ(player.ViewFaults(), "");
  const float timeLeft = player.State().timeLeft;
  player.Run(1);
  EXPECT_EQ(player.State().timeLeft, timeLeft);

  player.Tap("KEEP PLAYING");
  EXPECT_TRUE(player.State().playing);
  player.Tap("MENU");
  player.Tap("QUIT");
  EXPECT_TRUE(player.CanTap("CHALLENGES"));
}

TEST(Question, IsDroppedWhenTheTurnEndsTheLevel) {
  Player player;
  player.PlayLevel(1);
  player.Arrange("2222222./.......3");
  // One point short, so the row that the swipe completes also ends the level before the question
  // can show.
  player.State().score = player.State().rules.target - 1;
  player.Flick(Down);
  player.Tap("MENU");
  player.Run(2);
  EXPECT_TRUE(player.CanTap("NEXT LEVEL"));
  EXPECT_FALSE(player.Sees("QUIT THE LEVEL?"));
}

TEST(Halt, InTheMiddleOfAClearLeavesNothingForTheNextGame) {
  Player player;
  player.PlayLevel(1);
  player.Arrange("2222222./.......3");
  player.Flick(Down);
  player.Run(0.33f);
  // Makes sure that the game is left while the clear is still on screen; otherwise the test would
  // prove nothing.
  ASSERT_FALSE(player.FindAll("Dust").empty());

  player.GetGame().ShowMenu();
  player.Tap("CHALLENGES");
  player.SkipIntro();
  EXPECT_TRUE(player.FindAll("Dust").empty());
  EXPECT_EQ(player.ViewFaults(), "");
}

}  // namespace
}  // namespace korvane
