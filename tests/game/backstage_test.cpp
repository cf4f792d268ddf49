/*
 * Plays the end of the story through a simulated player: the discovery during a level, the hub
 * with its captives, and the ending. The tests tap texts on the screen, hurry until a line
 * appears, and then look at the state, the node tree and the store. The stages are linked through
 * stored keys: the discovery leaves a snapshot under FrontKey, which the ending shows again before
 * it sets EndedKey. A relaunch separates what was stored from what was merely in memory.
 */
#include <gmock/gmock.h>

#include "../model/board_picture.h"
#include "base/layout.h"
#include "model/blocky.h"
#include "play/run_code.h"
#include "support/backstage_gestures.h"
#include "support/blank_graphics.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

using testing::IsEmpty;

constexpr glm::ivec2 Narrow{540, 1125};
constexpr glm::ivec2 Wide{1280, 720};

void Resize(Player& player, glm::ivec2 size) {
  player.GetEngine().scene.Resize(size);
  // The frame gives the screens a chance to react to the new size before a test looks at them.
  player.Frame();
}

bool HurryTo(Player& player, std::string_view text) {
  return Hurry(player, [&] { return player.Sees(text); });
}

bool Found(Player& player) {
  return player.GetGame().zizov.BackstageFound();
}

const Node& BodyOf(Player& player, int captive) {
  return player.GetGame().backstage.captives.All()[captive].body;
}

std::vector<std::string> ChildNames(const Node& node) {
  std::vector<std::string> names;
  for (const Node& child : node.Children()) names.push_back(child.Name());
  return names;
}

// The game's own screens, in an order that does not depend on which was shown last.
std::vector<std::string> LastingScreens(Player& player) {
  std::vector<std::string> names = ChildNames(player.Root());
  std::erase(names, "Piece");
  std::ranges::sort(names);
  return names;
}

// Close enough to the target that he goes straight to the corner.
void NearlyWin(Player& player) {
  player.State().score = player.State().rules.target - 1;
}

TEST(Discovery, StoresTheFrontAndLeadsToTheCaptives) {
  Player player;
  const std::vector<std::string> before = LastingScreens(player);
  FallThroughFloor(player);
  const PlayState& state = player.State();
  const int level = state.level;
  // Stands in for a save made earlier in the level. The discovery has to clear it, which is
  // checked after the relaunch.
  player.Store().SaveText(StoryRunKey(0), "a saved game");
  NearlyWin(player);
  ASSERT_TRUE(HurryTo(player, "THERE'S SOMETHING ODD"));
  EXPECT_TRUE(state.playing);
  // Keeps the piece in the hand, so that the discovery has to break off a drag. The PointerUp
  // further down then comes without a drag to end.
  player.Hold(0, {3, 5});
  ASSERT_TRUE(Hurry(player, [&] { return Found(player); }));
  // Encoded at the moment of discovery, for comparison with the stored snapshot: his column, a bar
  // and then this run.
  const std::string run = EncodeRun(state.score, state.tilts, state.board, state.tray);
  EXPECT_FALSE(state.dragging);
  player.PointerUp();
  EXPECT_FALSE(player.CanTap("MENU"));
  EXPECT_FALSE(player.CanTap("SAVE"));

  for (const char* line : {"WHAT IS THIS...?", "LIKE ME!", "TOUCH A PRISONER"})
    ASSERT_TRUE(HurryTo(player, line)) << line;
  player.Tap("BACK");
  EXPECT_TRUE(player.CanTap("STORY"));
  // The scene has taken down whatever it put up, or the list of screens would have grown.
  EXPECT_EQ(LastingScreens(player), before);

  player.Relaunch();
  EXPECT_TRUE(Found(player));
  EXPECT_EQ(player.Store().LoadText(FrontKey(0)), "5|" + run);
  EXPECT_EQ(player.Store().LoadText(StoryRunKey(0)), "");
  EXPECT_EQ(player.Store().Load(StoryKey(0)), level);
}

TEST(Discovery, AWinWaitsForItAndCannotBeLostMeanwhile) {
  Player player;
  FallThroughFloor(player);
  const int level = player.State().level;
  NearlyWin(player);
  player.Drag(0, {3, 5});
  // The drop reached the target, but the win is held back until the discovery has played, so the
  // stored level is still the old one.
  ASSERT_TRUE(player.State().winWaits);

  player.Tap("MENU");
  // Even with runSaved set, the menu must not refuse the save while a win is waiting.
  player.State().runSaved = true;
  player.Tap("SAVE");
  EXPECT_FALSE(player.Sees("SAVE ALREADY USED"));
  EXPECT_EQ(player.Store().Load(StoryKey(0)), level);
  ASSERT_TRUE(Hurry(player, [&] { return Found(player); }));
  player.Relaunch();
  // The discovery has stored the win too, so the relaunch cannot lose it.
  EXPECT_EQ(player.Store().Load(StoryKey(0)), level + 1);
}

TEST(Discovery, WaitsForAnOpenQuestionAndIsLostWithTheLevel) {
  for (const bool quits : {false, true}) {
    Player player;
    FallThroughFloor(player);
    NearlyWin(player);
    player.Tap("MENU");
    // Hurry gives up here and returns false: the open question holds the discovery back. After
    // KEEP PLAYING a tenth of a second is enough, so it was merely waiting, whereas quitting drops
    // it and takes the Front node away.
    EXPECT_FALSE(Hurry(player, [&] { return Found(player); }, 20));
    player.Tap(quits ? "SAVE AND QUIT" : "KEEP PLAYING");
    player.Run(0.1f);
    EXPECT_EQ(Found(player), !quits);
    EXPECT_EQ(player.FindAll("Front").empty(), quits);
  }
}

TEST(Discovery, WaitsForAnOpenArmorCard) {
  Player player;
  FallThroughFloor(player);
  NearlyWin(player);
  // Starts the card by hand, so the test does not depend on a level that would bring it up.
  player.GetGame().routines.Start(player.GetGame().play.armorCard.ArmorTutorial(player.State().tray[0]->rt));
  EXPECT_FALSE(Hurry(player, [&] { return Found(player); }, 20));
  player.Tap("GOT IT!");
  player.Run(0.1f);
  EXPECT_TRUE(Found(player));
}

TEST(Discovery, StaysWholeWhenTheWindowIsResized) {
  Player player({.screenSize = Wide});
  FallThroughFloor(player);
  NearlyWin(player);
  const Node me = player.State().inspector;
  ASSERT_TRUE(HurryTo(player, "THERE'S SOMETHING ODD"));
  Resize(player, Narrow);
  ASSERT_TRUE(HurryTo(player, "I'LL HAVE A LOOK..."));
  // Places worked out for a width of 1280 may lie outside a window of 540, so he has to be placed
  // anew in the middle of the scene.
  EXPECT_LT(me.WorldPosition().x, Narrow.x);

  ASSERT_TRUE(HurryTo(player, "LIKE ME!"));
  Resize(player, Wide);
  EXPECT_NEAR(me.WorldPosition().x, Wide.x / 2.0, 1);
  ASSERT_TRUE(HurryTo(player, "TOUCH A PRISONER"));
  EXPECT_NEAR(me.WorldPosition().x, Wide.x / 2.0, 1);
  EXPECT_NEAR(player.Root().WorldBounds().Size().x, Wide.x, 1);
}

TEST(Discovery, TheDevelopersButtonPlaysItWithoutStoringIt) {
  Player player;
  player.NewDevSlot("-lvl30");
  player.Tap("BACKSTAGE (TEST)");
  ASSERT_TRUE(HurryTo(player, "TOUCH A PRISONER"));
  player.Tap("BACK");
  // The button shows the same scene, but neither the flag nor the snapshot may reach the store.
  EXPECT_FALSE(Found(player));
  EXPECT_EQ(player.Store().LoadText(FrontKey(0)), "");

  player.Tap("BACK");
  player.NewSlot("", 1);
  EXPECT_FALSE(player.Sees("BACKSTAGE (TEST)"));
}

TEST(Hub, APuzzleThatIsWonFreesTheCaptiveWhoWasTouched) {
  Player player;
  // The bits are the numbers of captives who are already free, here 9 and 20.
  EnterHub(player, 1 << 9 | 1 << 20);
  const PuzzleScreen& puzzles = player.GetGame().puzzles;
  player.TapOn(BodyOf(player, 9));
  EXPECT_FALSE(puzzles.Current()) << "he is free already";

  player.TapOn(BodyOf(player, 12));
  player.Run(0.5f);
  ReadCards(player);
  player.Tap("BACK");
  ASSERT_TRUE(player.RunUntil([&] { return !puzzles.Current(); }));
  // Leaving the puzzle frees nobody: the count has not grown, although captive 12 was touched.
  EXPECT_EQ(player.GetGame().backstage.captives.Sleepers(), 1);

  player.TapOn(BodyOf(player, 3));
  player.Run(0.5f);
  WinPuzzle(player);
  ASSERT_TRUE(HurryTo(player, "HOLD ON, WE ARE COMING."));
  // The newcomer sits down behind the one already there, although his number is lower. The next
  // visit seats them afresh, which puts him at 130.
  EXPECT_LT(BodyOf(player, 9).Position().x, BodyOf(player, 3).Position().x);
  EXPECT_EQ(player.FindAll("Link").size(), 14u * 20);

  player.Relaunch();
  player.OpenSlot();
  player.Tap("STORY");
  EXPECT_EQ(player.GetGame().backstage.captives.Sleepers(), 2);
  EXPECT_EQ(BodyOf(player, 3).Position().x, 130) << "a later visit seats them in their order";
  EXPECT_EQ(BodyOf(player, 3).Position().y, BodyOf(player, 9).Position().y);
}

TEST(Hub, IsTheSameAtEveryVisitAndLeavesNothingBehind) {
  Player player;
  player.Store().Save(TrustKey(0), -3);
  EnterHub(player);
  EXPECT_TRUE(player.Sees("THEY ARE HERE BECAUSE OF YOU."));
  const auto plates = [&] {
    std::vector<Rect> bounds;
    for (const Node& plate : player.FindAll("Plate")) bounds.push_back(plate.WorldBounds());
    return bounds;
  };
  const std::vector<Rect> wall = plates();
  player.Tap("BACK");
  // Taken after the first visit, so that anything set up once does not count as left behind. The
  // second visit must add neither a screen nor a running routine.
  const std::vector<std::string> screens = ChildNames(player.Root());
  const int routines = player.GetEngine().scheduler.Count();
  EXPECT_THAT(plates(), IsEmpty());

  player.Tap("STORY");
  EXPECT_EQ(plates(), wall);
  player.Tap("BACK");
  EXPECT_EQ(ChildNames(player.Root()), screens);
  EXPECT_EQ(player.GetEngine().scheduler.Count(), routines);
}

TEST(Hub, IsBuiltAgainForAResizedWindow) {
  Player player({.screenSize = Wide});
  EnterHub(player, 1 << 9);
  player.TapOn(BodyOf(player, 3));
  player.Run(0.5f);
  // The window shrinks while the puzzle covers the hub, so the hub seen after the win has to fit
  // the new width. BodyOf is asked again after each resize, since rebuilding may replace the
  // nodes.
  Resize(player, Narrow);
  WinPuzzle(player);
  ASSERT_TRUE(HurryTo(player, "HOLD ON, WE ARE COMING."));
  EXPECT_LT(BodyOf(player, 15).WorldPosition().x, Narrow.x);

  Resize(player, Wide);
  // Exactly one rim shows that the old hub was replaced and not built over. The assertion also
  // guards the access to element 0 below.
  ASSERT_EQ(player.FindAll("BackRim").size(), 1u);
  EXPECT_NEAR(player.FindAll("BackRim")[0].WorldPosition().x, Wide.x / 2.0, 1);
  // Captive 9 and the newly freed 3 both outlast the rebuilding.
  EXPECT_EQ(player.GetGame().backstage.captives.Sleepers(), 2);
  player.Tap("BACK");
  EXPECT_TRUE(player.CanTap("STORY"));
}

TEST(Ending, ShowsTheStoredFrontAndReturnsToAGameThatPlays) {
  Player player;
  const std::vector<std::string> before = LastingScreens(player);
  const TrayPieces tray{Piece{.shape = Blocky::Shape, .color = 4}};
  // The 6 is the column where he stands, which is why the board below reads "23....O." with the O
  // at index 6. The run after the bar carries score, tilts, board and tray.
  player.Store().SaveText(FrontKey(0), "6|" + EncodeRun(123, 2, BoardOf("23......"), tray));
  player.Store().Save(StoryKey(0), 31);
  EnterHub(player, AllFreed);

  const PlayState& state = player.State();
  ASSERT_TRUE(Hurry(player, [&] { return state.tray[0].has_value(); }));
  EXPECT_EQ(state.tray[0]->rt.Parent().Name(), "Front") << "the tray turns with the front";
  ASSERT_TRUE(HurryTo(player, "EVERYONE INTO THE GRID!"));
  EXPECT_EQ(PictureOf(state.board), "23....O.");
  EXPECT_EQ(player.ViewFaults(), "");
  EXPECT_TRUE(player.Sees("123"));
  EXPECT_TRUE(player.Sees("LEVEL 31"));
  EXPECT_TRUE(player.Sees(Challenge::Story(31).GoalText(0)));

  ASSERT_TRUE(HurryTo(player, "GOODBYE!"));
  EXPECT_EQ(player.FindAll("View").size(), 1u);
  // The ending counts only once "THE END" is reached; at "GOODBYE!" nothing is stored yet.
  EXPECT_EQ(player.Store().Load(EndedKey(0)), 0);
  ASSERT_TRUE(HurryTo(player, "THE END"));
  EXPECT_EQ(player.Store().Load(EndedKey(0)), 1);
  player.Run(1.1f);
  player.TapOn(player.Root());
  EXPECT_EQ(LastingScreens(player), before);
  EXPECT_THAT(player.FindAll("ZizovFx"), IsEmpty());

  player.Store().Save(SlotKey(0), 2);
  player.Tap("CHALLENGES");
  player.SkipIntro();
  player.Arrange("........", {"22", "3"});
  player.Drag(0, {0, 0});
  // The ending showed its board through this same play state. A normal game afterwards must begin
  // without his O or any other remains of it.
  EXPECT_EQ(PictureOf(state.board), "22......");
  EXPECT_TRUE(player.CanTap("MENU"));
}

TEST(Ending, ShowsAnEmptyBoardForADamagedSnapshot) {
  const std::string run = EncodeRun(123, 2, BoardOf("23......"), {});
  // Column 8 lies off a board of 8 columns, numbered 0 to 7, so the whole snapshot is dropped and
  // he stands at 3. In the second case the column is readable and kept, and only the broken run
  // gives way to an empty board.
  const std::pair<std::string, const char*> cases[] = {{"8|" + run, "...O...."}, {"6|1|nonsense", "......O."}};
  for (const auto& [snapshot, board] : cases) {
    Player player;
    player.Store().SaveText(FrontKey(0), snapshot);
    EnterHub(player, AllFreed);
    ASSERT_TRUE(HurryTo(player, "IT'S ALL DARK NOW."));
    EXPECT_EQ(PictureOf(player.State().board), board);
    EXPECT_EQ(player.FindAll("Hole").size(), 1u);
  }
}

TEST(Ending, TheSlabTakesThePlaceOfTheBoardWithoutAJumpEvenAfterAResize) {
  // Odd sizes put the middle of the window on half a pixel, where a rounding difference between
  // the two ways of drawing would show.
  Player player({.screenSize = {641, 483}, .pictures = true});
  // Coloured and empty cells alternate, which gives many edges. A shift of a single pixel changes
  // the picture clearly there.
  player.Store().SaveText(FrontKey(0), "6|" + EncodeRun(0, 0, BoardOf("2.4.6.2./.3.5.3.5"), {}));
  EnterHub(player, AllFreed);
  Resize(player, {501, 483});
  ASSERT_TRUE(HurryTo(player, "WE ARE ONE!"));
  const Bitmap flat = player.Picture();
  const Node& board = player.View().board;

  ASSERT_TRUE(player.RunUntil([&] { return !player.FindAll("View").empty(); }));
  player.Run(0.9f);
  const Bitmap slab = player.Picture();
  const glm::ivec2 from = board.ToWorld(Vec2(8));
  const glm::ivec2 to = board.ToWorld({BoardSize - 8, 1.5f * Cell});  // below his halo
  int worst = 0;
  for (int y = from.y; y < to.y; ++y) {
    // Keeps the largest difference in red between the flat board and the slab; at most 2 is
    // allowed at any pixel of the area.
    for (int x = from.x; x < to.x; ++x) worst = std::max(worst, std::abs(slab.At(x, y).r - flat.At(x, y).r));
  }
  EXPECT_LE(worst, 2);
}

TEST(Ending, DoesWithoutTheThirdDimensionWhenTheDeviceRefuses) {
  Player player;
  EnterHub(player, AllFreed);
  // Set only after the hub is up, so the refusal meets the ending. The cast to a reference throws
  // if the harness uses other graphics, so the test cannot pass by mistake.
  dynamic_cast<BlankGraphics&>(player.GetEngine().graphics).refuses = true;
  ASSERT_TRUE(HurryTo(player, "GOODBYE!"));
  // The line appears without a View node, and the ending still has to reach its last screen and be
  // stored.
  EXPECT_THAT(player.FindAll("View"), IsEmpty());
  ASSERT_TRUE(HurryTo(player, "THE END"));
  EXPECT_EQ(player.Store().Load(EndedKey(0)), 1);
}

}  // namespace
}  // namespace korvane
