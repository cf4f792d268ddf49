/*
 * Checks the small decisions of play apart from the running game: what a clear earns and
 * announces, which pieces are dealt, which way a swipe goes and where a bubble sits. Each function
 * gets a board, a state or plain numbers and returns a value, so no screen is needed. Deals draw
 * from a seeded generator and are repeated to cover its choices.
 */
#include <gmock/gmock.h>

#include <set>

#include "../model/board_picture.h"
#include "base/layout.h"
#include "play/bubble_layout.h"
#include "play/clear_score.h"
#include "play/deal.h"
#include "play/input.h"

namespace korvane {
namespace {

using testing::ElementsAre;

TEST(ClearScore, CountsAndAnnouncesEachKindOfClear) {
  const struct {
    const char* board;
    EndlessMode mode;
    int combo;
    int gain;
    bool big;
    const char* popup;
  } cases[] = {
      {"11111112", EndlessMode::Classic, 1, 10, false, ""},
      {"22222222/11111112", EndlessMode::Classic, 1, 40, true, "2 LINES  +40"},
      {"11111112", EndlessMode::Classic, 3, 30, true, "COMBO x3  +30"},
      {"aaaabbbb", EndlessMode::Classic, 1, 110, true, "STEEL LINE!  +110"},
      {"22222221/11111112", EndlessMode::Color, 2, 0, false, ""},
      {"22222222/11111112", EndlessMode::Color, 1, 100, true, "COLOUR LINE!  +100"},
      {"22222222", EndlessMode::Color, 2, 200, true, "COLOUR LINE\n1 x 100 x2 COMBO = +200"},
      {"33333333/22222222/11111111", EndlessMode::Color, 2, 1800, true, "3 COLOUR LINES\n3 x 100 x3 x2 COMBO = +1800"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    Board board = BoardOf(c.board);
    // Has to come before ClearScore::Of, which scores the lines that this clear leaves recorded in
    // the board.
    board.ClearLines();
    const ClearScore score = ClearScore::Of(board, Challenge::Endless(c.mode), c.combo);
    EXPECT_EQ(score.gain, c.gain);
    EXPECT_EQ(score.IsBig(), c.big);
    EXPECT_EQ(score.Announcement(), c.popup);
  }
}

TEST(Deal, SpreadsFewColoursOverThePalette) {
  const auto colorsDealt = [](int colors) {
    PlayState state;
    state.rules = {.target = 100, .colors = colors};
    Rng rng(1);
    std::set<int> seen;
    for (int i = 0; i < 30; ++i) {
      for (const Piece& piece : DrawDeal(state, true, rng).pieces) seen.insert(piece.color);
    }
    return seen;
  };
  // The set is sorted, so the order of drawing does not matter. Fewer colours are spaced apart:
  // two become 3 and 6, not 1 and 2.
  EXPECT_THAT(colorsDealt(2), ElementsAre(3, 6));
  EXPECT_THAT(colorsDealt(3), ElementsAre(1, 3, 5));
  EXPECT_THAT(colorsDealt(6), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(Deal, KeepsArmorForTheMiddleOfTheSecondDealUntilItIsExplained) {
  PlayState state;
  // With a chance of 1 the dice would armor every piece, so a plain piece shows that the rule held
  // it back.
  state.rules = {.target = 100, .armorChance = 1};
  state.blockyDue = true;
  Rng rng(1);
  for (int i = 0; i < 20; ++i) {
    state.deals = i % 2;
    const Deal deal = DrawDeal(state, false, rng);
    // The blocky takes an outer slot, which leaves the middle one for the armored piece and two
    // pieces in the deal.
    EXPECT_THAT(deal.blockySlot, testing::AnyOf(0, 2));
    ASSERT_EQ(deal.pieces.size(), 2);
    for (const Piece& piece : deal.pieces) {
      EXPECT_EQ(piece.armored, state.deals > 0 && piece.slot == 1);
      if (piece.armored) EXPECT_EQ(piece.shape, Square3);
    }
  }
}

TEST(Deal, ArmorGrowsWithTheScoreOfAnEndlessRun) {
  PlayState state;
  state.endless = true;
  // The chance grows by 0.15 for each full 200 points and stops at 0.6: 799 holds three steps,
  // hence 0.45, and 800 the fourth.
  for (const auto& [score, chance] : {std::pair{199, 0.0f}, {200, 0.15f}, {799, 0.45f}, {800, 0.6f}, {9000, 0.6f}}) {
    state.score = score;
    EXPECT_FLOAT_EQ(ArmorChance(state), chance) << score;
  }
}

TEST(SwipeDirection, IsTheLongerAxisAndVerticalOnADiagonal) {
  EXPECT_EQ(SwipeDirection({-91, 90}), Left);
  // Equal lengths go to the vertical axis, and a negative y points down.
  EXPECT_EQ(SwipeDirection({90, -90}), Down);
}

TEST(BubbleLayout, StaysNearTheBoardAndFlipsAtTheTopOfTheScreen) {
  const Vec2 size{400, 110};
  const BubbleLayout above = LayOutBubble(BubbleKind::Speech, size, {0, 500}, 1500);
  // The centre lies 138 above the anchor, 500 + 138 = 638. With the limit lowered to 700 it flips
  // to 500 - 138 = 362. The tail is measured from the centre, so its x of -160 leads back to 0.
  EXPECT_EQ(above.center, Vec2(160, 638));
  EXPECT_EQ(above.tail, Vec2(-160, -52));
  EXPECT_TRUE(above.puffs.empty());

  const BubbleLayout below = LayOutBubble(BubbleKind::Speech, size, {BoardSize, 500}, 700);
  EXPECT_EQ(below.center, Vec2(768, 362));
  EXPECT_EQ(below.tail, Vec2(160, 52));

  const BubbleLayout cloud = LayOutBubble(BubbleKind::Thought, {760, 110}, {0, 500}, 1500);
  EXPECT_EQ(cloud.center, Vec2(405, 728));
  EXPECT_EQ(cloud.puffs.size(), 19);
}

}  // namespace
}  // namespace korvane
