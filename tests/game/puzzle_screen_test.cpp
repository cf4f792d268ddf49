/*
 * Plays the puzzles by gestures: swipes, pieces placed from the tray and screws turned out, with
 * lessons, hints and restarts around them. The fixture opens a puzzle by its index, collects the
 * reported results and names the moves, so that a test reads as a list of steps. The tests look at
 * the screen and the puzzle's state, and read lesson progress from the store. They rely on the
 * layout and the move counts of the puzzles they open.
 */
#include <gmock/gmock.h>

#include "store/keys.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;
using testing::Pointwise;

// An inactive node hides its whole subtree, so the count stops there. The node itself adds 1 when
// its name matches.
int CountActive(const Node& node, std::string_view name) {
  if (!node.IsActive()) return 0;
  int count = node.Name() == name;
  for (const Node& child : node.Children()) count += CountActive(child, name);
  return count;
}

class Puzzles : public testing::Test {
 protected:
  void Open(int index) {
    // The screen must already be gone when the result arrives. Results are kept in order, so a
    // missing or doubled report shows up too.
    StartPuzzle(player, index, [this](bool won) {
      EXPECT_THAT(player.FindAll("Puzzle"), IsEmpty());
      results.push_back(won);
    });
  }
  void Leave() {
    player.Tap("BACK");
    player.Run(0.4f);
  }
  void Restart() {
    player.Tap("RESTART");
    player.Frame();
  }
  void Fail() {
    // A restart counts as a failure when a move came before it, so one of the puzzle's own next
    // steps is made first.
    MakeStep(player, State().Next().front());
    Restart();
  }
  void AskHint() {
    player.TapOn(PuzzleOn(player).layout.hint);
    player.Run(0.4f);
  }

  void Swipe(Direction direction) { MakeStep(player, PuzzleStep::Swipe(direction)); }
  void Place(GridPos origin) { MakeStep(player, PuzzleStep::Place(0, origin)); }
  void Unscrew(GridPos cell) { MakeStep(player, PuzzleStep::Unscrew(cell)); }

  const Puzzle& State() { return PuzzleOn(player).puzzle; }
  int Shown(std::string_view name) { return CountActive(PuzzleOn(player).layout.root, name); }
  int LessonBits() { return player.Store().Load(LessonKey(0)); }

  // The arrows on screen, each as its number and the way it points, then the numbers of the marks.
  std::vector<std::string> Hint() {
    std::vector<std::string> signs;
    for (const Node& arrow : PuzzleOn(player).layout.root.Find("HintArrows").Children()) {
      // The direction is read back from the arrow's rotation. Rounding turns a value such as
      // 0.9999 into the whole number that a direction needs. An arrow numbered 1 that points left
      // then reads 1SL.
      const Vec2 heading = Heading(arrow.Find("Turn").Rotation());
      const Direction direction{RoundToEven(heading.x), RoundToEven(heading.y)};
      signs.push_back(Label(arrow.Find("Num")).Text() + PuzzleStep::Swipe(direction).Label());
    }
    for (const Node& number : player.FindAll("MarkNum")) signs.push_back(Label(number).Text());
    return signs;
  }

  Player player;
  std::vector<bool> results;
};

TEST_F(Puzzles, AllAreWonByGesturesAndLeaveNothingBehind) {
  // The hand may end up directly under the root, so it is allowed there besides the nodes present
  // at the start.
  std::vector<Node> allowed = player.Root().Children();
  allowed.push_back(player.View().hand.image);
  const int routines = player.GetEngine().scheduler.Count();
  for (int index = 0; index < PuzzleData::Count; ++index) {
    SCOPED_TRACE(index);
    Open(index);
    WinPuzzle(player);
    EXPECT_THAT(std::exchange(results, {}), ElementsAre(true));
  }
  EXPECT_THAT(player.Root().Children(), IsSubsetOf(allowed));
  EXPECT_EQ(player.GetEngine().scheduler.Count(), routines);
  player.Relaunch();
  // Bits 0, 4, 8 and 12: the bit of a lesson is the index of its puzzle.
  EXPECT_EQ(LessonBits(), 0x1111);
}

TEST_F(Puzzles, BackReportsALossOnceEvenInTheMiddleOfAMove) {
  Open(1);
  Leave();
  Open(1);
  // This swipe starts a move, and BACK comes before it has settled. The two seconds after it leave
  // time for a second report, which must not come.
  player.DragBetween(PuzzleCellPoint(player, {4, 4}), PuzzleCellPoint(player, {3, 4}));
  player.Tap("BACK");
  player.Run(2);
  EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(Puzzles, BackDuringTheFadeInSkipsTheLessonsCards) {
  Game& game = player.GetGame();
  // Started directly and not through Open, so that the tap can fall 0.1 seconds in, while the
  // screen is still fading in.
  game.routines.Start(game.puzzles.PlayPuzzle(SlideLesson, [this](bool won) { results.push_back(won); }));
  player.Run(0.1f);
  player.TapOn(PuzzleOn(player).layout.back);
  player.Run(1);
  EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(Puzzles, HaltingRemovesTheScreenWithoutAResult) {
  Open(4);
  player.GetGame().Halt();
  player.Run(1);
  EXPECT_THAT(player.FindAll("Puzzle"), IsEmpty());
  EXPECT_FALSE(player.View().hand.image.IsShown());
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(Puzzles, TheDistanceTravelledTellsATapFromASwipe) {
  Open(9);
  const Vec2 screw = PuzzleCellPoint(player, {4, 1});
  const auto moveBy = [&](float units) {
    // The drag is centred on the screw and scaled from canvas units. 35 units make a tap that
    // turns the screw, 95 make a swipe, and 60 are taken for neither and cost nothing.
    const Vec2 half(units / 2 * player.GetEngine().scene.ScaleFactor(), 0);
    player.DragBetween(screw - half, screw + half);
    player.Run(1);
  };
  moveBy(60);
  EXPECT_TRUE(player.Sees("NUTS: 2    SWIPES: 3    SCREWDRIVER: 2"));
  moveBy(95);
  EXPECT_TRUE(player.Sees("SWIPES: 2    SCREWDRIVER: 2"));
  moveBy(35);
  EXPECT_TRUE(player.Sees("SWIPES: 2    SCREWDRIVER: 1"));
}

TEST_F(Puzzles, UselessMovesAreAnsweredAndCostNothing) {
  Open(13);
  Swipe(Left);
  player.TakeSounds();
  // The first swipe has already moved everything as far left as it goes, so this one changes
  // nothing and the count stays at 2.
  Swipe(Left);
  EXPECT_TRUE(player.Sees("SWIPES: 2"));
  EXPECT_EQ(PuzzleOn(player).layout.info.GetColor(), Red);
  EXPECT_THAT(player.TakeSounds(), ElementsAre("Fail"));

  // The first screw takes the single turn, so the next is refused. The two swipes after that use
  // up the rest, which leaves the puzzle stuck.
  Unscrew({3, 0});
  Unscrew({2, 7});
  EXPECT_TRUE(player.Sees("NO SCREWDRIVER TURN LEFT"));
  Swipe(Down);
  Swipe(Right);
  EXPECT_TRUE(player.Sees("STUCK: RESTART"));
  Swipe(Left);
  EXPECT_TRUE(player.Sees("NO SWIPE LEFT"));

  Restart();
  EXPECT_TRUE(player.Sees("NUTS: 1    SWIPES: 3    SCREWDRIVER: 1"));
}

TEST_F(Puzzles, APieceLandsOnlyWhereItsGhostShows) {
  Open(5);
  const Node piece = PuzzleOn(player).tray.View(0);
  const Vec2 slot = piece.WorldPosition();
  // The piece is two cells wide, so at {7, 7} it reaches past the edge. At {2, 3} it does not fit
  // either.
  for (GridPos origin : {GridPos{7, 7}, {2, 3}}) {
    HoldPiece(player, 0, origin);
    EXPECT_EQ(Shown("Ghost"), 0);
    player.PointerUp();
    EXPECT_EQ(piece.WorldPosition(), slot);
  }
  HoldPiece(player, 0, {0, 2});
  EXPECT_EQ(Shown("Ghost"), 2);
  player.PointerUp();
  EXPECT_EQ(State().Cells(Puzzle::Kind::Fixed), MaskOf({0, 2}) | MaskOf({1, 2}));
  // The handle turns false because the piece's tray view is gone. The restart has to put a new
  // view in the same place.
  EXPECT_FALSE(piece);
  EXPECT_EQ(Shown("Ghost"), 0);

  Restart();
  EXPECT_EQ(PuzzleOn(player).tray.View(0).WorldPosition(), slot);
}

TEST_F(Puzzles, APieceThatFillsALineAppearsAndShattersWithIt) {
  Open(6);
  for (Direction direction : {Left, Down, Left}) Swipe(direction);
  player.TakeSounds();
  HoldPiece(player, 0, {0, 3});
  player.PointerUp();
  // Catches the placed cell halfway through its growth, when the sounds of placing and clearing
  // have both been played. After 0.2 seconds more, nothing is left of it.
  player.Run(0.15f);
  const Node block = PuzzleOn(player).layout.cells.Find("Piece");
  EXPECT_NEAR(block.Scale().x, 0.5f, 0.1f);
  EXPECT_THAT(player.TakeSounds(), ElementsAre("Place", "Clear"));
  player.Run(0.2f);
  EXPECT_EQ(Shown("Piece"), 0);
}

TEST_F(Puzzles, TheThirdAbandonedAttemptBringsTheHintButton) {
  Open(1);
  // Fail counts one. The restart after it has no move behind it and counts nothing, while leaving
  // after the swipe counts the second. The count outlasts the visit, so one more failure on return
  // makes three.
  Fail();
  Restart();
  Swipe(Left);
  Leave();
  Open(1);
  EXPECT_FALSE(player.Sees("HINT")) << "a restart before any move is no failure";
  player.TakeSounds();
  Fail();
  EXPECT_TRUE(player.Sees("HINT"));
  EXPECT_THAT(player.TakeSounds(), Contains("Bonus"));
  Leave();
  Open(2);
  EXPECT_FALSE(player.Sees("HINT")) << "each puzzle has its own count";
}

TEST_F(Puzzles, HintsRevealOneStepAtATimeFromTheStart) {
  Open(5);
  for (int i = 0; i < 3; ++i) Fail();
  player.Run(0.4f);
  // The solution has four steps: swipe left, place the piece, swipe up, swipe left. Each press
  // reveals one more, and Hint lists arrows before marks, so the placement, step 2, comes last.
  AskHint();
  EXPECT_THAT(Hint(), ElementsAre("1SL"));
  Swipe(Up);
  EXPECT_THAT(Hint(), IsEmpty()) << "as many swipes as arrows were made";

  // Asking again takes the puzzle back to its start, so that the numbered steps fit the board.
  AskHint();
  EXPECT_FALSE(State().Moved());
  EXPECT_THAT(Hint(), ElementsAre("1SL", "2"));
  Place({0, 0});
  EXPECT_THAT(Hint(), ElementsAre("1SL")) << "the piece is no longer there to be placed";

  AskHint();
  // After the third press one step is still hidden. The fourth shows them all, and from then on
  // the button reads AGAIN and repeats them.
  EXPECT_FALSE(player.Sees("AGAIN"));
  for (int press = 0; press < 2; ++press) {
    AskHint();
    EXPECT_TRUE(player.Sees("AGAIN"));
    EXPECT_THAT(Hint(), ElementsAre("1SL", "3SU", "4SL", "2"));
  }
  player.Run(6);
  EXPECT_THAT(Hint(), IsEmpty());
}

TEST_F(Puzzles, AHintCarriesOverToItsOwnPuzzleOnly) {
  Open(9);
  for (int i = 0; i < 3; ++i) Fail();
  player.Run(0.4f);
  AskHint();
  Leave();
  Open(10);
  EXPECT_EQ(Shown("Mark"), 0);
  Leave();
  // The step revealed earlier is back without another press.
  Open(9);
  EXPECT_EQ(Shown("Mark"), 1);
  EXPECT_THAT(Hint(), ElementsAre("1"));
}

TEST_F(Puzzles, ALessonRunsUntilItIsWon) {
  Open(0);
  // This tap comes too early to dismiss the first card, so all four are still there to be read.
  player.TapAt(PuzzleCellPoint(player, {0, 0}));
  EXPECT_TRUE(player.Sees("This brass nut")) << "a card stays long enough to be read";
  EXPECT_EQ(ReadCards(player), 4);
  Swipe(Down);
  EXPECT_TRUE(player.Sees("FOLLOW THE ARROW"));
  EXPECT_FALSE(State().Moved());
  Swipe(Right);
  Swipe(Down);
  EXPECT_TRUE(player.Sees("Last swipe"));
  Restart();
  EXPECT_TRUE(player.Sees("Swipe the way of the arrow: all that is loose"));
  // With the restart above, these make three abandoned tries, which would bring the hint button in
  // a plain puzzle but not during a lesson.
  for (int i = 0; i < 2; ++i) {
    Swipe(Right);
    Restart();
  }
  EXPECT_FALSE(player.Sees("HINT"));
  Leave();
  EXPECT_EQ(LessonBits(), 0);

  // Leaving stored nothing, so the cards come back. After the win the puzzle opens without cards
  // or arrow, and with the hint button.
  Open(0);
  EXPECT_TRUE(player.Sees("This brass nut"));
  WinPuzzle(player);
  Open(0);
  EXPECT_EQ(ReadCards(player), 0);
  EXPECT_EQ(Shown("GuideArrow"), 0);
  EXPECT_TRUE(player.Sees("HINT"));
}

TEST_F(Puzzles, ThePlacementLessonShowsTheHandAndThenLetsGo) {
  // The backstage puts the game screen away, and the hand with it.
  const Node hand = player.View().hand.image.MoveInto(player.Root().NewChild("PutAway").SetActive(false));
  Open(4);
  player.Run(0.5f);
  EXPECT_TRUE(hand.IsShown() && hand.Opacity() == 1);
  ASSERT_EQ(hand.Parent(), player.Root());
  EXPECT_GT(hand.SiblingIndex(), PuzzleOn(player).layout.root.SiblingIndex());

  Swipe(Left);
  EXPECT_TRUE(player.Sees("PLACE THE PIECE FIRST"));
  // The lesson does not accept {4, 0}. It takes the piece at {5, 0} and is stored right then,
  // before the puzzle is won.
  Place({4, 0});
  EXPECT_FALSE(State().Moved());

  Place({5, 0});
  EXPECT_EQ(LessonBits(), 1 << 4);
  EXPECT_FALSE(hand.IsShown());
  EXPECT_TRUE(player.Sees("Your pieces are bolted"));
  Swipe(Up);
  EXPECT_EQ(State().SwipesLeft(), 2);

  Leave();
  player.NewSlot();
  player.Tap("CHALLENGES");
  player.SkipIntro();
  EXPECT_TRUE(player.RunUntil([&] { return hand.IsShown() && hand.Opacity() == 1; }, 5)) << "the tutorial needs it too";
}

TEST_F(Puzzles, TheScreenFollowsTheEdgesOfAResizedWindow) {
  Open(4);
  Scene& scene = player.GetEngine().scene;
  const Node piece = PuzzleOn(player).tray.View(0);
  const auto edgeGaps = [&] {
    const Node root = player.Root();
    // Measures from the root's top edge to the node's centre. For the piece this is turned into
    // the distance from the bottom edge, which is the one the tray keeps.
    const auto below = [&](const Node& node) { return root.LocalRect().max.y - node.BoundsIn(root).Center().y; };
    const PuzzleLayout& layout = PuzzleOn(player).layout;
    return std::array{below(layout.back), below(layout.root.Find("Name")), root.Size().y - below(piece)};
  };
  const auto before = edgeGaps();
  for (Vec2 window : {Vec2(1280, 720), Vec2(400, 1400)}) {
    scene.Resize(window);
    player.Frame();
    EXPECT_THAT(edgeGaps(), Pointwise(FloatNear(0.1f), before));
    EXPECT_NE(scene.HitTest(piece.WorldPosition()).Name(), "Shade");
    EXPECT_NE(scene.HitTest(PuzzleCellPoint(player, {5, 0})).Name(), "Shade");
  }
  WinPuzzle(player);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Puzzles, TheScrewLessonAllowsOnlyTheMarkedScrew) {
  Open(8);
  for (int card = 0; card < 2; ++card) {
    player.Run(2);
    // The tap falls on the very screw that the lesson marks later, and has to close the card
    // without turning it.
    player.TapAt(PuzzleCellPoint(player, {0, 1}));
  }
  EXPECT_THAT(player.TakeSounds(), Not(Contains("Fail"))) << "the touch that dismisses a card is no move";

  Swipe(Down);
  Swipe(Left);
  EXPECT_EQ(Shown("Mark"), 1);
  // Until the marked screw at {0, 1} is turned, both a swipe and another screw are refused, each
  // with its own message.
  Swipe(Down);
  EXPECT_TRUE(player.Sees("TAP THE SCREW FIRST"));
  Unscrew({1, 0});
  EXPECT_TRUE(player.Sees("NOT THIS ONE NOW"));
  Unscrew({0, 1});
  EXPECT_TRUE(player.Sees("Last swipe"));
  EXPECT_EQ(Shown("Mark"), 0);
}

}  // namespace
}  // namespace korvane
