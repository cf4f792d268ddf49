/*
 * Checks how a board places, slides, clears, edits and encodes its blocks, and what Blocky
 * concludes from a board. Small cases are drawn as text with BoardOf and read back with PictureOf,
 * which letters the armor groups afresh, so the expected pictures do not depend on group ids.
 * Random boards from fixed seeds then test rules that must hold whatever the layout, and trace the
 * picture of the board so that a failure can be redrawn as a small case.
 */
#include "model/board.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "board_picture.h"
#include "model/blocky.h"
#include "model/cell_mask.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Shape Single{{0, 0}};

// Cells without armor are left out, so no mask in the result is empty, which Connected relies on
// to find a first cell.
std::map<int, CellMask> Groups(const Board& board) {
  std::map<int, CellMask> groups;
  for (GridPos cell : AllCells) {
    if (board.armor[cell] != 0) groups[board.armor[cell]] |= MaskOf(cell);
  }
  return groups;
}

bool Connected(CellMask cells) {
  CellMask reached = MaskOf(FirstCell(cells));
  // As many rounds as there are cells are enough, because a round that adds nothing means that the
  // rest cannot be reached.
  for (int i = 0; i < std::popcount(cells); ++i) {
    for (Direction direction : AllDirections) reached |= Shifted(reached, direction) & cells;
  }
  return reached == cells;
}

TEST(Board, PlacesOnlyOnFreeCells) {
  Board board = BoardOf("..O..3..");
  const Shape pair{{0, 0}, {1, 0}};
  // In turn these cover the hole, cover a block, stick out on the right and on the left, and lie
  // above the top row.
  for (GridPos origin : {GridPos{1, 0}, {4, 0}, {7, 0}, {-1, 3}, {0, 8}}) EXPECT_FALSE(board.CanPlace(pair, origin));
  // Both calls aim at the hole, so the first shows that a bad colour is reported ahead of a bad
  // place. An invalid_argument is itself a logic_error, so the second check would accept either.
  EXPECT_THROW(board.Place(pair, {1, 0}, 0, false), std::invalid_argument);
  EXPECT_THROW(board.Place(pair, {1, 0}, 2, false), std::logic_error);

  board.Place(pair, {0, 0}, 2, false);
  board.Place(pair, {3, 0}, 1, true);
  board.Place(pair, {6, 0}, 1, true);
  EXPECT_EQ(PictureOf(board), "22Oaa3bb");
  // The bottom row is now full but for the hole, so a shape eight cells high has no place. The
  // next one spans seven rows and fits at {0, 1} alone.
  EXPECT_FALSE(board.CanPlaceAnywhere({{0, 0}, {0, 7}}));
  EXPECT_TRUE(board.CanPlaceAnywhere({{0, 0}, {7, 6}}));
}

TEST(Board, Slides) {
  const struct {
    const char* what;
    const char* before;
    Direction direction;
    const char* after;
  } cases[] = {
      {"loose blocks pack against the wall", ".1.2....", Left, "12......"},
      {"the hole stops a block beside it", "..O..3..", Left, "..O3...."},
      {"a group stops at its most blocked cell", ".2...a../.3.4.a.5", Left, "2.a...../34a5...."},
      {"a group waits for a blocker that moves later", "...2a.../....a...", Left, "2a....../.a......"},
      {"a group and a block that it grips jam each other", "aaa...../a2a.....", Right, "aaa...../a2a....."},
      {"loose blocks fall through the hole", "...2..../...3.4../...O....", Down, "...O.4.."},
      {"armor does not", "...2..../...a..../...O....", Down, "...2..../...a..../...O...."},
  };
  for (const auto& c : cases) {
    Board board = BoardOf(c.before);
    // Compares the texts, not the pointers: CanSlide must be true exactly when the picture is
    // going to change.
    EXPECT_EQ(board.CanSlide(c.direction), std::string_view(c.before) != c.after) << c.what;
    board.Slide(c.direction);
    EXPECT_EQ(PictureOf(board), c.after) << c.what;
  }
}

TEST(Board, ReportsMovesByFinalCellAndFallsInOrder) {
  Board board = BoardOf("...2..../1......./...3.4../...O...5");
  // The 5 already rests on the bottom row and is not listed. The two blocks above the hole fall,
  // the lower one first, and are reported by the cells they started from.
  EXPECT_THAT(board.Slide(Down), ElementsAre(Board::Move{{0, 2}, {0, 0}}, Board::Move{{5, 1}, {5, 0}}));
  EXPECT_THAT(board.Fell(), ElementsAre(GridPos{3, 1}, GridPos{3, 3}));
  // Nothing is left to move, and the falls of the previous slide must be forgotten too.
  EXPECT_THAT(board.Slide(Down), IsEmpty());
  EXPECT_THAT(board.Fell(), IsEmpty());
}

TEST(Board, ASlideKeepsEveryBlockAndEveryGroupWhole) {
  Rng rng(1);
  for (int round = 0; round < 400; ++round) {
    const Board before = RandomBoard(rng, 1 + round % 30);
    SCOPED_TRACE(PictureOf(before));
    const Direction direction = rng.Pick(AllDirections);
    Board after = before;
    const auto moves = after.Slide(direction);
    // A slide in which blocks only fall through the hole reports no moves but still counts as a
    // slide.
    ASSERT_EQ(before.CanSlide(direction), !moves.empty() || !after.Fell().empty());
    // A single slide must bring everything to rest.
    ASSERT_FALSE(after.CanSlide(direction));

    Grid<int> replayed = before.cells;
    for (GridPos cell : after.Fell()) replayed[cell] = 0;
    // Empties the starting cells before filling the final ones, since one block may end where
    // another began. The colours come from the board before the slide for the same reason.
    for (const auto& move : moves) replayed[move.from] = 0;
    for (const auto& move : moves) replayed[move.to] = before.cells[move.from];
    ASSERT_EQ(replayed, after.cells);

    auto groups = Groups(after);
    for (const auto& [id, cells] : Groups(before)) {
      // Shifting a mask until its lowest cell is at bit 0 takes out the distance moved, so just
      // the outline is compared. The group must also have kept its id.
      ASSERT_EQ(groups[id] >> std::countr_zero(groups[id]), cells >> std::countr_zero(cells));
    }
  }
}

TEST(Board, ClearsLines) {
  const struct {
    const char* what;
    const char* before;
    const char* after;
    // In the crossing case the steel row loses its 8 blocks and the column its 6 loose ones, which
    // makes 14 removed. The block in group b is not in the steel row, so it loses its armor and
    // stays. The hole helps to fill a line but holds no block, hence 7 removed from a line of 8.
    int lines, steel, oneColor, removed, unarmored;
  } cases[] = {
      {"one cell short", "1234561.", "1234561.", 0, 0, 0, 0, 0},
      {"the hole counts as filled", "O2222222", "O.......", 1, 0, 1, 7, 0},
      {"armor is stripped, and its group splits", ".a.a..../2aaa2222", ".a.b..../.111....", 1, 0, 0, 5, 3},
      {"a steel line goes whole", "a.a...c./aaabbOcc", "a.b...c./.....O..", 1, 1, 1, 7, 0},
      {"also where an ordinary line crosses it",
       "2......./2......./2......./2......./2......./2......./b......./aaaaaaaa", "1......./........", 2, 1, 1, 14, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board board = BoardOf(c.before);
    const Board::Clear clear = board.ClearLines();
    EXPECT_EQ(PictureOf(board), c.after);
    EXPECT_EQ(clear.lines, c.lines);
    EXPECT_EQ(board.SteelLines(), c.steel);
    EXPECT_EQ(board.OneColorLines(), c.oneColor);
    EXPECT_EQ(std::ssize(clear.removed), c.removed);
    EXPECT_EQ(std::ssize(clear.unarmored), c.unarmored);
  }
}

TEST(Board, ListsClearedLinesByIndexWithRowsFirst) {
  Board board = BoardOf("23....../23....../23....../23....../23....../23....../22222222/23......");
  board.ClearLines();
  // The last member is the line's colour, or 0 when it is mixed: row 1 puts a 2 among the 3s of
  // column 1.
  EXPECT_THAT(board.ClearedLines(),
              ElementsAre(Board::Line{false, 0, 2}, Board::Line{true, 1, 2}, Board::Line{false, 1, 0}));
  board.ClearLines();
  EXPECT_THAT(board.ClearedLines(), IsEmpty());
}

TEST(Board, EveryGroupIsConnectedAfterAClear) {
  Rng rng(2);
  int lines = 0;
  for (int round = 0; round < 200; ++round) {
    // So many attempts crowd the board, which makes full lines likely. Pieces that do not fit are
    // skipped.
    Board board = RandomBoard(rng, 150);
    SCOPED_TRACE(PictureOf(board));
    lines += board.ClearLines().lines;
    for (const auto& [id, cells] : Groups(board)) ASSERT_TRUE(Connected(cells));
  }
  // Guards the test itself, which would prove little if hardly a line were cleared.
  EXPECT_GT(lines, 100);
}

TEST(Board, EditsSingleBlocks) {
  Board board = BoardOf("aaa1bbb.");
  // These four edits must change nothing: the target is empty, the source has no armor, there is
  // no block to armor, and the block is armored already.
  board.StealArmor({1, 0}, {7, 0});
  board.StealArmor({3, 0}, {0, 0});
  board.ArmorBlock({7, 0});
  board.ArmorBlock({0, 0});
  EXPECT_EQ(PictureOf(board), "aaa1bbb.");

  board.StealArmor({1, 0}, {3, 0});
  // Taking the middle of group a splits it in two. The stolen armor forms a group of its own,
  // although it touches armor on both sides.
  EXPECT_EQ(PictureOf(board), "a1bcddd.");
  board.RemoveBlock({5, 0});
  board.ArmorBlock({1, 0});
  EXPECT_EQ(PictureOf(board), "abcde.f.");

  board = BoardOf("2a.O3...");
  // Refused in turn because the block is armored, there is no block, the target is the hole, and
  // the target is taken. The last move succeeds, so blocks in between do not matter.
  EXPECT_FALSE(board.MoveBlock({1, 0}, {2, 0}));
  EXPECT_FALSE(board.MoveBlock({2, 0}, {5, 0}));
  EXPECT_FALSE(board.MoveBlock({0, 0}, {3, 0}));
  EXPECT_FALSE(board.MoveBlock({0, 0}, {4, 0}));
  EXPECT_TRUE(board.MoveBlock({0, 0}, {7, 0}));
  EXPECT_EQ(PictureOf(board), ".a.O3..2");
}

// A board code of zeros but for the given elements.
std::string CodeWith(const std::map<int, std::string>& elements, int count = 2 * N * N) {
  std::string code;
  for (int i = 0; i < count; ++i) code += (i > 0 ? "," : "") + (elements.contains(i) ? elements.at(i) : "0");
  return code;
}

TEST(BoardCode, ListsColoursThenArmorColumnByColumn) {
  // The element for a cell is x * 8 + y, with armor 64 further on: the c at {0, 1} gives 1 and 65,
  // the 5 at {1, 0} gives 8. The hole leaves no trace in the code.
  EXPECT_EQ(BoardOf("c......./.5O.....").Encode(), CodeWith({{1, "1"}, {8, "5"}, {65, "3"}}));

  Board board;
  ASSERT_TRUE(board.Decode(CodeWith({{0, " +4 "}, {72, "9"}}), 6));
  EXPECT_EQ(PictureOf(board), "4.......") << "armor under an empty cell is dropped";
}

TEST(BoardCode, RoundTrips) {
  Rng rng(3);
  for (int round = 0; round < 50; ++round) {
    const Board board = RandomBoard(rng, 40);
    Board read;
    ASSERT_TRUE(read.Decode(board.Encode(), 6));
    // Cells and armor are compared without the hole, which the code does not carry.
    EXPECT_EQ(read.cells, board.cells);
    EXPECT_EQ(read.armor, board.armor);
  }
}

TEST(BoardCode, ARefusedCodeChangesNothing) {
  // Covers wrong lengths, a colour above the limit of 6, negative numbers, an element that is
  // empty or has a letter after its digit, and 2147483648, one more than an int can hold.
  for (const std::string& code :
       {std::string(), CodeWith({}, 127), CodeWith({}, 129), CodeWith({{63, "7"}}), CodeWith({{5, "-1"}}),
        CodeWith({{127, "-1"}}), CodeWith({{100, ""}}), CodeWith({{100, "1x"}}), CodeWith({{127, "2147483648"}})}) {
    Board board = BoardOf("2aa.O...");
    EXPECT_FALSE(board.Decode(code, 6)) << code;
    EXPECT_EQ(PictureOf(board), "2aa.O...");
  }
}

TEST(BoardCode, HugeArmorIdsNeitherOverflowNorCollide) {
  // A new id taken as the highest plus one would overflow here. The three placed blocks must still
  // get ids that differ from each other and from the two decoded ones.
  for (int id : {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()}) {
    Board board;
    ASSERT_TRUE(board.Decode(CodeWith({{0, "1"}, {8, "1"}, {64, fmt::to_string(id)}, {72, "1"}}), 6));
    for (int x = 2; x < 5; ++x) board.Place(Single, {x, 0}, 1, true);
    EXPECT_EQ(PictureOf(board), "abcde...");
    // Decode refuses negative ids, so this also shows that none has wrapped around.
    EXPECT_TRUE(Board().Decode(board.Encode(), 6));
  }
}

TEST(Blocky, DiesOnlyWhenHisBlockIsRemoved) {
  const struct {
    const char* what;
    const char* board;
    GridPos origin, victim;
    bool armored, kills;
  } cases[] = {
      {"his line is completed", "1222222.", {7, 0}, {0, 0}, false, true},
      {"he completes it himself", "2222222.", {7, 0}, {7, 0}, false, true},
      {"another line is", "1......./2222222.", {7, 0}, {0, 1}, false, false},
      {"the piece does not fit", "1222222.", {6, 0}, {0, 0}, false, false},
      {"his armor takes the blow", "abbbbbb.", {7, 0}, {0, 0}, false, false},
      {"but not in a steel line", "abbbbbb.", {7, 0}, {0, 0}, true, true},
  };
  for (const auto& c : cases) {
    // The last two cases differ only in the placed block: a loose one makes an ordinary line,
    // which strips his armor, while an armored one makes the line steel and removes him.
    EXPECT_EQ(Blocky::Kills(BoardOf(c.board), Single, c.origin, c.victim, c.armored), c.kills) << c.what;
  }
}

TEST(Blocky, IsSafeThreeCellsFromAnyOtherBlock) {
  const Board board = BoardOf("2.......");
  // Four steps away along rows and columns, yet too close, so the distance is not counted in
  // steps.
  EXPECT_FALSE(Blocky::Safe(board, {2, 2}));
  EXPECT_TRUE(Blocky::Safe(board, {3, 0}));
  EXPECT_TRUE(Blocky::Safe(board, {0, 3}));
  // This is the block's own cell, and a block does not count as a neighbour of itself.
  EXPECT_TRUE(Blocky::Safe(board, {0, 0}));
}

}  // namespace
}  // namespace korvane
