/*
 * Follows him through the story by way of his deaths, trust, speech, hiding places, name and face.
 * Most tests arrange a board picture, act as the player would, and read the result from the state,
 * the message log, his bubble or the store. Values that must last are checked after a relaunch or
 * straight from the store, by slot. Several of his acts depend on chance or take time, so the
 * tests repeat moves or run the clock until the act shows.
 */
#include <gmock/gmock.h>

#include <limits>

#include "base/layout.h"
#include "base/utf8.h"
#include "support/story_player.h"

namespace korvane {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// One block at 0,0 clears his row.
constexpr auto InDanger = ".22Z2222";

// The block at 0,0 completes his row and clears all eight, him included. It also frees slot 0, so
// that he has somewhere to return to; the other 5 keeps the tray from being dealt anew.
void KillHim(Player& player) {
  player.Arrange(InDanger, {"5", "5"});
  player.Drag(0, {0, 0});
}

TEST(Story, OpensWhenHeCriesOutAfterHisThirdDeath) {
  StoryPlayer player({.deaths = 0, .open = false, .named = false});
  player.PlayStory();
  EXPECT_TRUE(player.State().BlockySlot());

  for (int death = 1; death <= 3; ++death) {
    // Drops the sounds made so far, so that the count below belongs to this death alone.
    player.TakeSounds();
    KillHim(player);
    // The comparison gives 0 or 1, so exactly one cry is expected at the third death and none
    // before.
    EXPECT_EQ(std::ranges::count(player.TakeSounds(), "Hurt"), death == 3);
    EXPECT_TRUE(player.State().BlockySlot());
    EXPECT_FALSE(player.State().storyOpen);
  }
  // Deaths before the story opens cost no trust.
  EXPECT_EQ(player.State().trust, 0);

  player.Arrange(InDanger, {"5", "5"});
  // Holding the piece over the gap is threat enough; nothing has to be placed.
  player.Hold(0, {0, 0});
  EXPECT_EQ(player.Bubble(), "DON'T KILL ME!");
  player.Relaunch();
  player.OpenSlot();
  EXPECT_TRUE(player.CanTap("STORY"));
}

TEST(Trust, IsLostByKillingHimButTwoSlidesAreForgiven) {
  StoryPlayer player({});
  player.PlayStory();
  KillHim(player);
  EXPECT_THAT(player.Log(), HasSubstr("ZIZOV DIED · -1 TRUST\n"));

  // The first two slides leave trust at the -1 that the kill cost. The third brings it to -2.
  for (const int trust : {-1, -1, -2}) {
    player.State().tilts = 1;
    player.Arrange("3......./.22Z2222", {"5"});
    // The 3 falls from 0,1 to 0,0 and completes his row, so he dies by a swipe instead of a placed
    // block.
    player.Swipe(Down);
    EXPECT_EQ(player.State().trust, trust);
  }
  player.Relaunch();
  EXPECT_EQ(player.Store().Load(TrustKey(0)), -2);
  // One kill and three slides come on top of the three deaths he starts with. A forgiven death is
  // still counted.
  EXPECT_EQ(player.Store().Load(DeathsKey(0)), 7);
}

TEST(Trust, IsWonByCare) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("2.......", {"Z", "5", "5"});
  player.Drag(0, {3, 0});
  EXPECT_EQ(player.State().trust, 1) << "a safe place";

  player.Arrange(InDanger, {"5", "5", "5"});
  // Both rounds threaten him and then move away. Only the first earns trust, so the total is 2
  // after each.
  for (int slot : {0, 1}) {
    player.Hold(slot, {0, 0});
    player.PointerMove(player.View().board.WorldBounds().Center());
    EXPECT_EQ(player.Bubble(), "");
    player.Arrange(InDanger);
    player.PointerUp();
    player.Rest();
    EXPECT_EQ(player.State().trust, 2) << "spared, which counts once";
  }

  player.State().score = player.State().rules.target;
  player.Drag(2, {7, 7});
  // From 2 to 4: one point because he lives, one because no swipe was used.
  EXPECT_EQ(player.State().trust, 4) << "alive at the end, and without a swipe";
}

TEST(Touch, TicklesOrHurtsAndWakesHim) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("...Z....", {"5"});
  ASSERT_TRUE(player.RunUntil([&] { return player.Him().Body().Find("Zz").IsShown(); }));
  EXPECT_THAT(player.Log(), HasSubstr("ZIZOV STRETCHES."));

  // A second apart, the taps count as tickles. Two rounds still earn just one point.
  for (int round = 0; round < 2; ++round) {
    player.TapOn(player.Him().Body());
    player.Run(1);
    EXPECT_EQ(player.Bubble(), "HEE HEE!");
    EXPECT_EQ(player.State().trust, 1);
  }
  EXPECT_FALSE(player.Him().Body().Find("Zz").IsShown());

  // Three taps with no pause between them hurt him and take that point back.
  for (int tap = 0; tap < 3; ++tap) player.TapOn(player.Him().Body());
  player.Run(0.8f);
  EXPECT_EQ(player.Bubble(), "OUCH!");
  EXPECT_EQ(player.State().trust, 0);
}

TEST(Speech, KeepsItsDistanceAndQuotesHisThoughts) {
  StoryPlayer player({.trust = 5});
  player.PlayStory();
  Speech& speech = player.Him().speech;
  speech.Speak(ArmorThoughts);
  EXPECT_THAT(player.Log(), EndsWith("ZIZOV : \"A LITTLE ARMOR, JUST IN CASE.\"\n"));
  player.Run(10);
  // Small talk is refused even ten seconds after his last words.
  EXPECT_FALSE(speech.Chat("TOO SOON", Urgency::SmallTalk));

  player.State().trust = -3;
  EXPECT_TRUE(speech.Chat("URGENT", Urgency::Important));
  // The same important line gets through once, but not twice in a row.
  EXPECT_FALSE(speech.Chat("URGENT", Urgency::Important));
  player.Run(7);
  speech.Narrate({" IS NOT TOLD OF.", ""});
  speech.Speak(WakeTaunts);
  // What he thinks is logged in quotes, while a taunt is logged without them. The taunt follows
  // URGENT directly, which shows that the narration in between was not logged.
  EXPECT_THAT(player.Log(), EndsWith("URGENT\nZIZOV : YOU WOKE ME UP. GRRR.\n"));
}

TEST(Refuges, TheSaveIsGivenOnlyIfItIsStillThere) {
  StoryPlayer player({});
  player.PlayStory();
  player.State().runSaved = true;
  player.DropHimOn(player.View().hud.saveButton);
  EXPECT_TRUE(player.Sees("SAVE ALREADY USED"));
  // With the save already used he cannot give it away, so he goes back to the tray.
  ASSERT_TRUE(player.State().BlockySlot());

  player.State().runSaved = false;
  player.DropHimOn(player.View().hud.saveButton);
  EXPECT_TRUE(player.Sees("SAVE x0"));
  EXPECT_EQ(player.State().trust, 1);
  // Placing the only piece brings a new deal, which would hand him out again if he were not still
  // in hiding.
  player.Arrange("........", {"5"});
  player.Drag(0, {0, 0});
  EXPECT_FALSE(player.State().BlockySlot()) << "a new deal leaves him where he is";
  player.TapOn(player.FindAll("Zizov").at(0));
  EXPECT_EQ(player.State().trust, 2);
}

TEST(Refuges, HeWalksTheMenuOfHisOwnSlotOnly) {
  StoryPlayer player({});
  player.PlayStory();
  player.DropHimOn(player.View().hud.menuButton);
  player.Tap("MENU");
  player.Frame();
  player.Tap("SAVE AND QUIT");
  player.Run(12);
  ASSERT_THAT(player.FindAll("Zizov"), SizeIs(1));
  // Given twelve seconds, he has walked onto the buttons below the title.
  EXPECT_LT(player.FindAll("Zizov")[0].WorldPosition().y, player.View().menu.title.WorldPosition().y);

  player.Tap("BACK");
  player.NewSlot("OTHER", 1);
  EXPECT_THAT(player.FindAll("Zizov"), IsEmpty());

  // Deleting the slot must also forget that he was in the menu, or the new game in slot 0 would
  // find him there.
  player.Tap("BACK");
  player.TapOn(player.View().home.trash[0]);
  player.Tap("DELETE");
  player.NewSlot("ANEW", 0);
  EXPECT_THAT(player.FindAll("Zizov"), IsEmpty());
}

TEST(Refuges, LeavingThePlayerWithoutAMoveLeavesNothingOfHimBehind) {
  StoryPlayer player({});
  player.PlayStory();
  player.State().tilts = 0;
  // The 3x3 piece never fits: any three rows include one with 2s in columns 0, 2, 4 and 6, and any
  // three columns include one of those. With no swipes left, he is the only move, and carrying him
  // off ends the game.
  player.Arrange("2.2.2.2./......../2.2.2.2./......../2.2.2.2./......../2.2.2.2./.......2", {"Z", "333/333/333"});
  player.DropHimOn(player.View().hud.logBox);
  player.Run(4);
  EXPECT_TRUE(player.Sees("NO MOVES LEFT"));
  EXPECT_THAT(player.FindAll("Zizov"), IsEmpty());
  EXPECT_EQ(player.Log(), "");
}

TEST(Naming, HeScramblesWholeLettersWhileHeReads) {
  StoryPlayer player({.named = false});
  player.PlayStory();
  MessageLog& log = player.GetGame().play.log;
  log.Log("ZIZOV EST LÀ");
  log.Log("ÉŒÀÇÈ");
  player.DropHimOn(player.View().hud.logBox);
  // The second line is expected to change while the one with his name stays whole.
  ASSERT_TRUE(player.RunUntil([&] { return log.logLines[1].text != "ÉŒÀÇÈ"; }));
  EXPECT_EQ(log.logLines[0].text, "ZIZOV EST LÀ");
  // Compared as code points: these letters take two bytes each, and shuffling bytes would break
  // them.
  EXPECT_TRUE(std::ranges::is_permutation(Utf8::Decode(log.logLines[1].text), std::u32string(U"ÉŒÀÇÈ")));
  player.Run(6);
  EXPECT_EQ(player.Him().speech.ZizovName(), "THE LITTLE BLOCK");
}

TEST(Naming, TheThirdReadFindsHisName) {
  // Two reads are already behind him, so the next one is the third.
  StoryPlayer player({.reads = 2, .named = false});
  player.PlayStory();
  // He leaves his cell when he jumps into the log, which marks the start of the read.
  player.MoveUntil("...Z....", [&] { return !player.State().BlockyCell(); });
  EXPECT_THAT(player.Log(), HasSubstr("THE LITTLE BLOCK JUMPS INTO THE LETTERS."));
  EXPECT_EQ(player.ViewFaults(), "");
  player.Run(5);
  // The whole log is compared, so the lines that were there before must be gone by now.
  EXPECT_EQ(player.Log(), "BL... BLOCK?\nMO... MOO... MOSHY?\nZIZOV !\n");
  player.Run(18);
  EXPECT_THAT(player.Log(), EndsWith("ZIZOV !\nZIZOV !\n"));

  player.Relaunch();
  player.OpenSlot();
  EXPECT_EQ(player.Him().speech.ZizovName(), "ZIZOV");
}

TEST(Naming, WithoutALogHeReadsWhereHeStands) {
  StoryPlayer player({.reads = 2, .named = false});
  player.PlayStory();
  player.View().hud.logBox.SetActive(false);
  // With the log box hidden he has nowhere to jump, so the same guesses come in his bubble and he
  // keeps his cell.
  player.MoveUntil("...Z....", [&] { return player.Bubble() == "BL... BLOCK?"; });
  player.Run(5);
  EXPECT_TRUE(player.Him().naming.Named());
  EXPECT_TRUE(player.State().BlockyCell());
}

TEST(Face, EyesAreCaughtOneAGame) {
  StoryPlayer player({});
  player.PlayStory();
  const auto clearLines = [&] {
    for (int line = 0; line < 20; ++line) {
      // He stands at 3,2. The a at 3,0 is closest but is steel, so he takes a 3 from beside it.
      player.Arrange("...Z..../......../.23a4666", {"5", "5"});
      player.Drag(0, {0, 0});
    }
  };
  clearLines();
  // Twenty cleared lines give him many chances, yet one game yields one eye.
  EXPECT_EQ(player.Store().Load(FaceKey(0)), 0x3) << "the nearest shard that is not steel";
  EXPECT_THAT(player.Him().Body().Find("Face").Children(), SizeIs(1));

  player.GetGame().ShowMenu();
  player.PlayStory();
  clearLines();
  // A new game allows a second eye, which is stored beside the first: 0x3 becomes 0x33.
  EXPECT_EQ(player.Store().Load(FaceKey(0)), 0x33);
}

TEST(Face, HisArmStaysOnTheShardThroughASlide) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("...Z..../......../3.......", {"5"});
  while (player.Him().faces.Bits() == FaceBits()) player.Him().CatchShard({{0, 0}});
  const Node him = player.Him().Body();
  ASSERT_TRUE(player.RunUntil([&] { return static_cast<bool>(him.Find("Arm")); }));
  player.Flick(Right);
  player.Run(0.2f);
  // The swipe takes him from column 3 to column 7, so the angle is measured from his new cell. An
  // arm still aimed from the old one would miss.
  EXPECT_NEAR(him.Find("Arm").Rotation(), AngleOf(Vec2(Cell / 2, Cell) - CellPos({7, 2})), 1);
}

TEST(Face, TheMouthIsTheUOfTheGoal) {
  StoryPlayer player({.face = StoryPlayer::TwoEyes}, {.systemLanguage = "fr"});
  player.PlayStory();
  player.State().rules.goal = Goal::ColorLines;
  player.MoveUntilVisit("...Z....", SmileThoughts);
  player.Run(4);
  // The French word COULEUR loses its first U to his face, and a blank is left in its place.
  EXPECT_THAT(player.View().goal.text.Text(), HasSubstr("CO LEUR"));
  EXPECT_EQ(player.Store().Load(FaceKey(0)), StoryPlayer::WholeFace);

  const auto hasBrows = [&] { return static_cast<bool>(player.Him().Body().Find("Face").Find("Brow")); };
  EXPECT_FALSE(hasBrows());
  player.State().trust = -6;
  // The brow follows his trust, but the figure needs a frame to take it up.
  player.Frame();
  EXPECT_TRUE(hasBrows());
}

TEST(Story, AMenuShowsItsOwnSlotWithStoredValuesInRange) {
  constexpr int Huge = std::numeric_limits<int>::max();
  // Trust far below the range is raised to the minimum. Deaths start at the largest int, so
  // counting one more must not overflow into a negative number.
  StoryPlayer player({.trust = -Huge, .deaths = Huge, .face = StoryPlayer::WholeFace, .ended = true});
  EXPECT_EQ(player.State().trust, Blocky::MinTrust);
  EXPECT_TRUE(player.FindAll("Zizov").at(0).Find("Face").Find("Brow"));
  player.PlayStory();
  KillHim(player);
  EXPECT_GT(player.State().deaths, Blocky::Awake);

  player.GetGame().home.ShowHome();
  player.NewSlot("OTHER", 1);
  EXPECT_EQ(player.State().trust, 0);
  EXPECT_EQ(player.Him().faces.Bits(), FaceBits());
}

TEST(Story, ASavedRunResumesWithHimWhereHeWas) {
  for (const bool onBoard : {true, false}) {
    StoryPlayer player({});
    player.PlayStory();
    // The other blocks of color 1 look just like him, so the save has to say where he is; his
    // looks would not tell.
    player.Arrange(onBoard ? "1.Z....." : "1.......", {"1", onBoard ? "" : "Z", "22"});
    player.State().swipesUsed = 2;
    const std::string extras = player.Him().StoryExtras();
    player.Tap("SAVE x1");
    player.Frame();
    player.TapOn(player.View().ask.yes);

    player.Relaunch();
    player.OpenSlot();
    player.Tap("STORY");
    EXPECT_EQ(player.Him().StoryExtras(), extras);
    EXPECT_TRUE(player.Him().Body());
    EXPECT_FALSE(player.State().blockyDue);
  }
}

TEST(Story, ExtrasCannotMakeTwoOfHim) {
  StoryPlayer player({});
  player.PlayStory();
  player.Arrange("..1.....", {"22", "1"});
  // These extras name both cell 2,0 and slot 1, and both hold a block like him. The cell wins and
  // the slot stays an ordinary piece.
  player.Him().RestoreStoryExtras("25;0;;0;2;0;1;0;1");
  EXPECT_EQ(player.State().BlockyCell(), (GridPos{2, 0}));
  EXPECT_FALSE(player.State().BlockySlot());
}

TEST(Story, HeStaysDueWhileTheTrayIsFull) {
  StoryPlayer player({.open = false});
  player.PlayStory();
  player.Arrange("3......./.22Z2222", {"5", "5", "5"});
  // The swipe kills him without using a piece, so no slot is free and he has to wait.
  player.Swipe(Down);
  EXPECT_FALSE(player.Him().Body());
  player.Drag(1, {0, 0});
  // He takes the slot that has just been emptied, whichever it is.
  EXPECT_EQ(player.State().BlockySlot(), 1);
}

}  // namespace
}  // namespace korvane
