/*
 * Checks single moves: dragging a piece onto the board, swiping the board, and the pieces that
 * drop by themselves. After a move the tests compare the board's picture and, where it matters,
 * the score and the swipes left. An empty ViewFaults means that the views still agree with the
 * state, which the last test checks through long runs of random moves.
 */
#include <gmock/gmock.h>

#include "../model/board_picture.h"
#include "base/layout.h"
#include "support/player.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The view holds its ghost nodes even when they are not in use, so the enabled ones are picked out
// and their positions turned back into cells.
std::vector<GridPos> Ghosts(Player& player) {
  std::vector<GridPos> cells;
  for (const Node& ghost : player.View().ghosts) {
    if (ghost.IsEnabled()) cells.push_back(CellAt(ghost.Position()));
  }
  return cells;
}

TEST(Dragging, ShowsTheLandingAndPlacesThere) {
  Player player;
  player.PlayLevel(1);
  player.Arrange("...4....", {"2./22", "5"});

  // The lower row of the piece covers {1, 0} and {2, 0}, the upper one {1, 1}. Three cells score
  // 3.
  player.Hold(0, {1, 0});
  EXPECT_THAT(Ghosts(player), UnorderedElementsAre(GridPos{1, 0}, GridPos{2, 0}, GridPos{1, 1}));
  player.PointerUp();
  player.Rest();

  EXPECT_THAT(Ghosts(player), IsEmpty());
  EXPECT_EQ(PictureOf(player.State().board), ".2....../.224....");
  EXPECT_EQ(player.View().hud.scoreText.Text(), "3");
  EXPECT_EQ(player.ViewFaults(), "");
}

TEST(Dragging, APieceThatDoesNotFitGoesBack) {
  Player player;
  player.PlayLevel(1);
  player.Arrange("...4....", {"2./22"});
  const Node piece = player.State().tray[0]->rt;
  const Vec2 home = piece.Position();

  // The first origin would put a cell on the 4 at {3, 0}, the second reaches past the right edge
  // to column 8, and the third starts left of the board.
  for (const GridPos origin : {GridPos{2, 0}, GridPos{7, 3}, GridPos{-1, 3}}) {
    player.Hold(0, origin);
    EXPECT_THAT(Ghosts(player), IsEmpty());
    player.PointerUp();
    EXPECT_EQ(piece.Position(), home);
    EXPECT_EQ(piece.Scale(), Vec2(TrayScale));
  }
  EXPECT_EQ(PictureOf(player.State().board), "...4....");
}

TEST(Placing, LinesScoreWinSwipesAndStripArmor) {
  Player player;
  player.PlayLevel(1);
  // The column fills three rows at once: 3 points for its cells and 90 for the lines make 93. The
  // armoured a loses its armour instead of vanishing and leaves a 1. The tray is then empty, so it
  // is filled again.
  player.Arrange(".222222a/.3333333/.4444444", {"5/5/5"});
  player.TakeSounds();

  player.Drag(0, {0, 0});

  EXPECT_TRUE(player.Sees("3 LINES  +90"));
  EXPECT_EQ(player.State().score, 93);
  EXPECT_TRUE(player.Sees("SWIPE x3"));
  EXPECT_EQ(PictureOf(player.State().board), ".......1/......../........");
  EXPECT_EQ(player.ViewFaults(), "");
  EXPECT_THAT(player.FindAll("Dust"), IsEmpty());
  EXPECT_THAT(player.TakeSounds(), ElementsAre("Place", "Bonus", "Dust"));
  EXPECT_TRUE(player.State().tray[0] && player.State().tray[1] && player.State().tray[2]);
}

TEST(Swiping, ChainsClearsWithARisingComboAndWinsNothingBack) {
  Player player;
  player.PlayLevel(1);
  player.Arrange("4......3/.......2/......../aaaaaaa.");

  // The 2 lands in row 0 and completes it for 10 points. The armoured cells stay as plain ones,
  // the 3 falls in beside them and completes the row again for 20, and the 4 is what remains.
  // Lines cleared by a swipe earn no new one.
  player.Swipe(Down);

  EXPECT_TRUE(player.Sees("COMBO x2  +20"));
  EXPECT_EQ(player.State().score, 10 + 20);
  EXPECT_EQ(PictureOf(player.State().board), "4.......");
  EXPECT_EQ(player.ViewFaults(), "");
  EXPECT_TRUE(player.Sees("SWIPE x0"));
  EXPECT_TRUE(player.Sees("Clear a line to earn a swipe"));

  player.Swipe(Right);
  EXPECT_EQ(PictureOf(player.State().board), "4.......");
}

// Level 9 turns the gesture round, so Left sends the 2 to the right edge. A refused swipe leaves
// board and count as they were, even at level 14, where one swipe is counted but none is allowed.
TEST(Swiping, FollowsTheRuleOfTheLevelAndCostsNothingWhenRefused) {
  const struct {
    const char* what;
    int level;
    Direction gesture;
    const char* after;
    int swipesLeft;
  } cases[] = {
      {"plain", 1, Left, "2.......", 0},
      {"nothing would move", 1, Down, "...2....", 1},
      {"not the one direction", 4, Left, "...2....", 1},
      {"reversed", 9, Left, ".......2", 0},
      {"no swipes", 14, Left, "...2....", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    player.PlayLevel(c.level);
    player.Arrange("...2....");
    player.Swipe(c.gesture);
    EXPECT_EQ(PictureOf(player.State().board), c.after);
    EXPECT_EQ(player.State().tilts, c.swipesLeft);
  }
}

TEST(AutomaticDrops, BringExactlyOnePieceForEachFreeSwipe) {
  Player player;
  player.PlayLevel(5);
  EXPECT_FALSE(player.State().tray[0]) << "nothing can slide on an empty board, so the first piece drops at once";
  player.Arrange("...2....", {"3", "4", "5"});
  // The swipe below works even with none in hand, and it brings down the 3 while the 4 waits. The
  // drag before it must change nothing.
  player.State().tilts = 0;

  player.Drag(0, {0, 0});
  EXPECT_EQ(PictureOf(player.State().board), "...2....");

  player.Swipe(Left);
  EXPECT_EQ(std::ranges::count(player.State().board.cells, 3), 1);
  EXPECT_EQ(std::ranges::count(player.State().board.cells, 4), 0);
  EXPECT_TRUE(player.Sees("FREE SWIPES"));
  EXPECT_EQ(player.ViewFaults(), "");
}

// Random moves, legal or not, in every kind of game.
TEST(RandomPlay, KeepsTheViewsTrueToTheBoard) {
  for (const int level : {16, 17, 18, 19, 20}) {
    SCOPED_TRACE(level);
    // The game and the choice of moves are both seeded with the level, so a failing run can be
    // repeated.
    Player player({.seed = static_cast<std::uint64_t>(level)});
    player.PlayLevel(level);
    Rng whim(level);
    for (int move = 0; move < 80; ++move) {
      // The extra value TraySlots stands for a swipe, and so does a number whose slot is empty.
      if (const int slot = whim.Next(TraySlots + 1); slot < TraySlots && player.State().tray[slot]) {
        player.Drag(slot, whim.Pick(AllCells));
      } else {
        player.Swipe(whim.Pick(AllDirections));
      }
      ASSERT_EQ(player.ViewFaults(), "");
      if (!player.State().playing) break;
    }
  }
}

}  // namespace
}  // namespace korvane
