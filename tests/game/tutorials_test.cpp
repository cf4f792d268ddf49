/*
 * Plays the guided first game and the armor card as a new player would, including the moves they
 * are meant to refuse. Each tutorial step waits for its hint, tries something wrong where it can,
 * and then makes the move shown. The board picture tells whether a move was taken. Further tests
 * cut the tutorial short, resize the window under it, and check that what has been shown once is
 * stored as seen.
 */
#include <gtest/gtest.h>

#include "../model/board_picture.h"
#include "support/player.h"

namespace korvane {
namespace {

// Gives the hint five seconds to appear. A failed assertion here leaves only this helper; the test
// itself goes on.
void AwaitHint(Player& player, std::string_view hint) {
  ASSERT_TRUE(player.RunUntil([&] { return player.Sees(hint); }, 5)) << hint;
}

TEST(Tutorial, TakesOnlyTheMovesThatItShowsAndRunsOnce) {
  Player player;
  player.NewSlot();
  player.Tap("CHALLENGES");
  player.SkipIntro();
  const Board& board = player.State().board;

  AwaitHint(player, "Drag this piece into the outline");
  EXPECT_TRUE(player.View().hand.image.IsShown());
  // The wrong piece first, then the right piece in the wrong cell: both are refused and the board
  // stays empty.
  player.Drag(1, {3, 0});
  player.Drag(0, {2, 0});
  EXPECT_EQ(PictureOf(board), "........");
  player.Drag(0, {3, 0});

  AwaitHint(player, "Swipe the grid");
  player.Drag(1, {0, 5});
  player.Swipe(Right);
  player.Swipe(Up);
  // Neither the drag nor the two other swipes moved anything; only a swipe to the left is taken.
  EXPECT_EQ(PictureOf(board), "...555../...555../...555..");
  player.Swipe(Left);

  AwaitHint(player, "No swipe left!");
  // Comes before the hint that asks for it, so it is made again once the hint is there.
  player.Drag(1, {3, 0});
  AwaitHint(player, "this piece first");
  player.Drag(1, {3, 0});
  AwaitHint(player, "the line is full");
  player.Drag(2, {6, 0});
  AwaitHint(player, "one more swipe");
  EXPECT_TRUE(player.Sees("SWIPE x1"));
  AwaitHint(player, "YOUR TURN!");
  // Row 0 was filled by 555, 222 and 66 and has cleared. What the pieces had above it stays where
  // it was.
  EXPECT_EQ(PictureOf(board), "555...../555.2.6./........");
  EXPECT_FALSE(player.View().hand.image.IsShown());
  EXPECT_TRUE(player.CanTap("MENU"));

  player.Relaunch();
  player.OpenSlot();
  player.Tap("CHALLENGES");
  player.SkipIntro();
  EXPECT_EQ(player.State().tuto, TutorialStep::Off);
}

TEST(Tutorial, LeavesNothingBehindWhenCutShortAndStartsOver) {
  Player player;
  player.NewSlot();
  player.Tap("CHALLENGES");
  const Label& hint = player.View().hud.hintText;
  const Vec2 hintHome = hint.Position();
  player.SkipIntro();
  // The tutorial has to have moved the hint, or finding it at home later would mean nothing.
  ASSERT_NE(hint.Position(), hintHome);

  player.GetGame().ShowMenu();
  EXPECT_EQ(hint.Position(), hintHome);
  EXPECT_TRUE(player.FindAll("Outline").empty());
  EXPECT_FALSE(player.View().hand.image.IsShown());

  player.Tap("CHALLENGES");
  player.SkipIntro();
  EXPECT_TRUE(player.Sees("Drag this piece into the outline"));
}

TEST(Tutorial, KeepsItsSpotlightHandAndHintInPlaceWhenTheWindowIsResized) {
  Player player;
  player.NewSlot();
  player.Tap("CHALLENGES");
  player.SkipIntro();
  Scene& scene = player.GetEngine().scene;
  const Vec2 hintPlace = player.View().hud.hintText.Position();
  scene.Resize({400, 1400});
  player.Frame();
  const Node piece = player.State().tray[0]->rt;
  // The shade leaves an opening over the piece, so nothing catches the touch there, while a point
  // 900 units above still hits the shade.
  EXPECT_FALSE(scene.HitTest(piece.WorldPosition()));
  EXPECT_EQ(scene.HitTest(piece.ToWorld({0, 900})).Name(), "Shade");
  EXPECT_LT(Length(player.View().hand.image.WorldPosition() - piece.WorldPosition()), 1);
  EXPECT_EQ(player.View().hud.hintText.Position(), hintPlace);
}

TEST(ArmorCard, StopsPlayOnceForTheFirstArmoredPiece) {
  Player player;
  player.PlayLevel(8);
  // Forgets that the card was ever shown, so that it is due again.
  player.Store().Delete(ArmorTutoKey(0));
  player.Arrange("........", {"2"});
  player.Drag(0, {0, 0});

  player.Drag(1, {3, 3});
  ASSERT_TRUE(player.Sees("ARMORED BLOCK"));
  const float timeLeft = player.State().timeLeft;
  player.Drag(1, {3, 3});
  EXPECT_FALSE(player.State().dragging);
  // Neither drag took the piece from its slot, and the clock stands still as long as the card is
  // up.
  EXPECT_TRUE(player.State().tray[1]);
  EXPECT_EQ(player.State().timeLeft, timeLeft);

  player.Tap("GOT IT!");
  player.Drag(1, {3, 3});
  // The same drag now works and puts the armored 3x3 piece at 3,3.
  EXPECT_EQ(PictureOf(player.State().board), "...aaa../...aaa../...aaa../......../......../2.......");
  player.Relaunch();
  EXPECT_EQ(player.Store().Load(ArmorTutoKey(0)), 1);
}

}  // namespace
}  // namespace korvane
