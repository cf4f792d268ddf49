/*
 * Checks the nut and bolt puzzle and the solver that searches it. Boards are written as small
 * pictures: DefOf turns one into a definition, a step or swipe is played on the Puzzle, and
 * PictureOf draws the result for comparison. The solver tests then rely on the same steps, whose
 * labels spell out a solution.
 */
#include "puzzle/puzzle.h"

#include <gmock/gmock.h>

#include "base/strings.h"
#include "puzzle/puzzle_data.h"
#include "puzzle/solver.h"

namespace korvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Shape Single{{0, 0}};
const Shape Pair{{0, 0}, {1, 0}};

// The picture holds the bottom rows, the highest first, separated by slashes.
Puzzle::Def DefOf(std::string_view picture, std::vector<Shape> pieces = {}, int swipes = 3) {
  Puzzle::Def def{.swipes = swipes, .turns = 1, .pieces = std::move(pieces)};
  def.rows.fill("........");
  const auto rows = Split(picture, '/');
  // Aligns the picture with the end of the rows, which is the bottom of the board. It must not
  // have more rows than the definition holds, or the copy would start before the first one.
  std::ranges::copy(rows, def.rows.end() - rows.size());
  return def;
}

// With * for a screwed nut and P for a bolted-on piece.
std::string PictureOf(const Puzzle& puzzle, int rows) {
  std::string picture;
  for (int y = rows - 1; y >= 0; --y) {
    for (int x = 0; x < N; ++x) {
      // The value of the kind is the index into this string, so the symbols have to follow the
      // order of the enum. W is a placeholder that the next line replaces with the number of the
      // weld's group.
      char symbol = ".oNSX*W"[static_cast<int>(puzzle.KindAt({x, y}))];
      if (symbol == 'W') symbol = static_cast<char>('0' + puzzle.GroupAt({x, y}));
      // A bolt shows where its cell is otherwise empty, so a plate lying on one hides it.
      if (symbol == '.' && Has(puzzle.Bolts(), {x, y})) symbol = 'B';
      picture += puzzle.PieceAt({x, y}) ? 'P' : symbol;
    }
    if (y > 0) picture += '/';
  }
  return picture;
}

std::string Labels(const std::vector<PuzzleStep>& steps) {
  std::string labels;
  for (const PuzzleStep& step : steps) labels += (labels.empty() ? "" : " ") + step.Label();
  return labels;
}

TEST(Puzzle, PlaysSteps) {
  const auto left = PuzzleStep::Swipe(Left);
  const struct {
    const char* what;
    const char* before;
    PuzzleStep step;
    const char* after;
  } cases[] = {
      {"screws and walls stop what slides", ".oS.NX.o", left, "o.SN.Xo."},
      {"a nut passes over a bolt", "..B..N..", left, "N.B....."},
      {"nuts that stop on bolts screw in", "B..N..../.BoN....", left, "*......./o*......"},
      {"a plate does not", "B..o....", left, "o......."},
      {"a blocked weld holds back what follows", "...1.o../..X1..22", left, "...1o.../..X122.."},
      {"interlocked welds move together", "..111.../..121.../...2....", left, "111...../121...../.2......"},
      {"a full line leaves only its nuts", "o.N....1/BXBSoNo1", PuzzleStep::Swipe(Down), ".......1/B.*..N.."},
      {"a piece may cover a bolt", "..B.....", PuzzleStep::Place(0, {1, 0}), ".PP....."},
      {"a piece that fills a line goes with it", "o..SXN11", PuzzleStep::Place(0, {1, 0}), ".....N.."},
      {"unscrewing moves and clears nothing", "oooooooo/.oS.....", PuzzleStep::Unscrew({2, 0}), "oooooooo/.o......"},
  };
  for (const auto& c : cases) {
    const Puzzle::Def def = DefOf(c.before, {Pair});
    Puzzle puzzle(def);
    // A new puzzle counts as unmoved, and every step in the table changes that, including the
    // unscrewing.
    EXPECT_FALSE(puzzle.Moved());
    puzzle.Apply(c.step);
    EXPECT_EQ(PictureOf(puzzle, Split(c.before, '/').size()), c.after) << c.what;
    EXPECT_TRUE(puzzle.Moved()) << c.what;
  }
}

TEST(Puzzle, ASwipeReportsWhatMovedScrewedInAndCleared) {
  const Puzzle::Def def = DefOf(".o....../NN....../......../BXSoooo1");
  Puzzle puzzle(def);
  const auto result = puzzle.Swipe(Down);
  // The nut in column 0 falls two rows onto the bolt and screws in. The one in column 1 lands on
  // the wall, and the plate above follows by one row. Moves are compared in order.
  EXPECT_THAT(result.moves,
              ElementsAre(Puzzle::Move{{0, 2}, {0, 0}}, Puzzle::Move{{1, 2}, {1, 1}}, Puzzle::Move{{1, 3}, {1, 2}}));
  EXPECT_EQ(result.screwed, MaskOf({0, 0}));
  // The bottom row is now full and is cleared except for the screwed nut, so the nut at 1,1 is the
  // one left.
  EXPECT_EQ(result.cleared, RowMask(0) & ~MaskOf({0, 0}));
  EXPECT_EQ(puzzle.NutsLeft(), 1);
  EXPECT_EQ(puzzle.SwipesLeft(), 2);
}

TEST(Puzzle, OffersEachUsefulMoveOnce) {
  const Puzzle::Def def =
      DefOf("XXXXXXXX/XXXXXXXX/XXXXXXXX/XXXXXXXX/XXXXXXXX/XXXXXXXX/XXXXSXXX/N..XXXXS", {Pair, Pair, Single}, 1);
  Puzzle puzzle(def);
  // The second pair is the same shape as the first, so P1 is not offered. A swipe left, up or down
  // would move nothing and is missing too.
  EXPECT_EQ(Labels(puzzle.Next()), "SR P0@1,0 P2@1,0 P2@2,0 T4,1 T7,0");
  EXPECT_TRUE(puzzle.CanPlace(Pair, {1, 0}));
  EXPECT_FALSE(puzzle.CanPlace(Pair, {2, 0}));
  EXPECT_FALSE(puzzle.CanPlace(Single, {1, -1}));

  puzzle.Swipe(Right);
  // The single swipe is spent, so nothing more is offered although pieces and a turn remain.
  EXPECT_TRUE(puzzle.Stuck());
  EXPECT_THAT(puzzle.Next(), IsEmpty());
}

TEST(Solver, CountsSolutionsUpToItsCap) {
  // Right then down and down then right both bring the nut to the bolt. Without a cap argument the
  // count stops at the first solution.
  EXPECT_EQ(Solve(DefOf("N......./.......B", {}, 2), 10).count, 2);
  EXPECT_EQ(Solve(DefOf("N......./.......B", {}, 2)).count, 1);

  // On its own row the nut slides over the bolt to the far wall each time and never stops on it.
  const Solutions none = Solve(DefOf("N...B..."));
  EXPECT_EQ(none.count, 0);
  EXPECT_THAT(none.first, IsEmpty());
}

TEST(Solver, SolvesTheCatalogue) {
  // Rows follow the catalogue's index and hold the first solution and the number of states. That
  // number ties down the search as well, so a change to its order or pruning can fail a row whose
  // solution is still right.
  const std::pair<const char*, int> expected[PuzzleData::Count] = {
      {"SR SD SR", 30},
      {"SL SU SR SU SL", 92},
      {"SD SL SD SR SU SR", 53},
      {"SR SU SL SU SR SD SL", 220},
      {"P0@5,0 SL SU SR", 2212},
      {"SL P0@3,5 SU SL", 1215},
      {"SU SL SD P0@2,6 SU SR", 4731},
      {"SR P0@1,1 SL SD SR SD", 11384},
      {"SD SL T0,1 SD", 36},
      {"T4,1 SR T7,4 SD SL", 1034},
      {"T5,5 SU SL SD SL SD SR", 2913},
      {"SL T2,7 SU SL SD T1,3 SR SU", 23006},
      {"P0@6,1 SD SR SU", 3086},
      {"SR T4,5 SU SR", 270},
      {"T3,4 SL SU SL SD SR SD", 5402},
      {"SU T2,7 SL SD SR SD SL", 970},
  };
  for (int index = 0; index < PuzzleData::Count; ++index) {
    const Solutions solutions = Solve(PuzzleData::All[index]);
    EXPECT_EQ(Labels(solutions.first), expected[index].first) << "puzzle " << index;
    EXPECT_EQ(solutions.states, expected[index].second) << "puzzle " << index;
  }
}

}  // namespace
}  // namespace korvane
