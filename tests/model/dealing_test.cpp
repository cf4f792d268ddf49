/*
 * Checks the shapes that are dealt and the DeadEnd search that decides whether a hand can still be
 * played. A plain recursive search on real boards acts as the reference for DeadEnd, and DeadEnd
 * in turn judges the hands that DealShape puts together. Random tests use fixed seeds, so a
 * failure repeats.
 */
#include <gmock/gmock.h>

#include <set>

#include "board_picture.h"
#include "model/cell_mask.h"
#include "model/challenge.h"

namespace korvane {
namespace {

const Shape Single{{0, 0}};

// The slow and obvious search, on real boards.
bool DeadEndByPlaying(const Challenge& rules, const Board& board, const std::vector<DealtShape>& pieces, int score) {
  // Tries each piece first, on every cell, then recurses with the remaining pieces. One line of
  // play that does not get stuck is enough to return false.
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    auto others = pieces;
    others.erase(others.begin() + i);
    for (GridPos origin : AllCells) {
      if (!board.CanPlace(pieces[i].shape, origin)) continue;
      Board next = board;
      next.Place(pieces[i].shape, origin, 1, pieces[i].armored);
      const int lines = next.ClearLines().lines;
      // With swipes allowed a clear earns one, and under ColorLines it also counts as a way out.
      // Otherwise it just makes room and adds points, so the search goes on.
      if (lines > 0 && (rules.swipe != SwipeRule::None || rules.goal == Goal::ColorLines)) return false;
      const int reached = score + Challenge::LineGain(lines, 1, next.SteelLines()) + std::ssize(pieces[i].shape);
      if (rules.goal != Goal::ColorLines && reached >= rules.target) return false;
      if (!DeadEndByPlaying(rules, next, others, reached)) return false;
    }
  }
  // An empty hand has been played out and is no dead end; pieces left here had no placement that
  // helped.
  return !pieces.empty();
}

TEST(Shapes, ComeInEveryOrientationWithTheirCornerAtTheOrigin) {
  Rng rng(1);
  std::set<CellMask> seen;
  // The seed is fixed, and 3000 draws leave ample room for each of the 37 expected orientations to
  // turn up.
  for (int i = 0; i < 3000; ++i) {
    const CellMask cells = ShapeMask(Shapes::RandomShape(rng)).At({0, 0});
    // Touching row 0 and column 0 means that the shape has no empty margin before its first row or
    // column.
    ASSERT_TRUE((cells & RowMask(0)) != 0 && (cells & ColumnMask(0)) != 0);
    seen.insert(cells);
  }
  // The single cell, 4 bars, 2 corners, 2 squares, L, T, S and the 3 by 2 block.
  EXPECT_EQ(seen.size(), 1 + 4 * 2 + 2 * 4 + 2 + 8 + 4 + 4 + 2);
}

TEST(DeadEnd, AClearIsAWayOutOnlyWhereItEarnsASwipeOrMakesRoom) {
  const Board board = BoardOf("2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./2222222.");
  const DealtShape single{Single};
  const DealtShape bar{Shapes::Base[4]};
  const DealtShape square{Shapes::Base[12]};
  const Challenge noSwipes{.target = 100, .swipe = SwipeRule::None};

  EXPECT_FALSE(noSwipes.DeadEnd(board, {}, 0));
  EXPECT_TRUE(noSwipes.DeadEnd(board, {bar}, 0));
  EXPECT_FALSE(noSwipes.DeadEnd(board, {bar, single}, 0)) << "the single cell clears a row for the bar";
  // The single cell fills the last gap of a row and earns 10 for the line plus 1 for the cell: 88
  // + 11 = 99 falls short, while 89 + 11 reaches 100.
  EXPECT_TRUE(noSwipes.DeadEnd(board, {square, single}, 88));
  EXPECT_FALSE(noSwipes.DeadEnd(board, {square, single}, 89)) << "the level is won first";
  EXPECT_FALSE(Challenge{.target = 100}.DeadEnd(board, {square, single}, 0));
}

TEST(DeadEnd, AgreesWithPlayingEveryOrderOut) {
  Rng rng(2);
  int deadEnds = 0;
  const int rounds = 600;
  for (int round = 0; round < rounds; ++round) {
    Board board = RandomBoard(rng, 40 + round % 60);
    // Every fourth board keeps lines that are already full, so the search is also compared on
    // boards that no clear has tidied.
    if (round % 4 != 0) board.ClearLines();
    const Challenge rules{.goal = rng.Chance(0.1) ? Goal::ColorLines : Goal::Score,
                          .target = 5 + rng.Next(200),
                          .swipe = rng.Chance(0.8) ? SwipeRule::None : SwipeRule::Normal};
    std::vector<DealtShape> pieces(1 + round % 3);
    for (DealtShape& piece : pieces) piece = {Shapes::RandomShape(rng), rng.Chance(0.5)};

    const bool expected = DeadEndByPlaying(rules, board, pieces, 0);
    ASSERT_EQ(rules.DeadEnd(board, pieces, 0), expected) << "round " << round << ": " << PictureOf(board);
    deadEnds += expected;
  }
  // Requires between 120 and 480 dead ends in 600 rounds, since agreement would prove little if
  // nearly all answers were the same.
  EXPECT_GT(deadEnds, rounds / 5);
  EXPECT_LT(deadEnds, rounds * 4 / 5);
}

TEST(DealShape, DealsPiecesThatCanBePlayedTogether) {
  const Board board = BoardOf("2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/...22.2./...2.2.2");
  const Challenge rules{.target = 1000, .swipe = SwipeRule::None};
  Rng rng(3);
  for (int round = 0; round < 30; ++round) {
    std::vector<DealtShape> dealt;
    // Each call appends to the hand and sees the pieces dealt before it, so the third shape must
    // fit in with the first two.
    for (int i = 0; i < 3; ++i) rules.DealShape(board, dealt, i == 1, 0, rng);
    ASSERT_EQ(dealt.size(), 3);
    EXPECT_TRUE(dealt[1].armored && !dealt[2].armored);
    EXPECT_FALSE(rules.DeadEnd(board, dealt, 0));
  }
}

TEST(DealShape, FallsBackOnTheSingleCellAfterThirtyDraws) {
  Board full;
  std::ranges::fill(full.cells, 1);
  Rng rng(4);
  // The twin copies the generator before the deal. After 30 draws of its own, both must give the
  // same next bits, which shows that DealShape drew exactly 30 shapes.
  Rng twin = rng;
  std::vector<DealtShape> dealt;
  Challenge::For(1).DealShape(full, dealt, false, 0, rng);
  ASSERT_EQ(dealt.size(), 1);
  EXPECT_EQ(dealt[0].shape, Single);
  for (int i = 0; i < 30; ++i) Shapes::RandomShape(twin);
  EXPECT_EQ(rng.NextBits(), twin.NextBits());
}

}  // namespace
}  // namespace korvane
