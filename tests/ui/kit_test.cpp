/*
 * Checks the building blocks of the interface: generated sprites, buttons, blocks, the block title
 * and the drifting menu background. Sprites are compared by single pixels, as they need no engine.
 * The other tests build real nodes under the harness's root and read back their colors, positions
 * and children, or the sounds that were played.
 */
#include "ui/kit.h"

#include <gmock/gmock.h>

#include <set>

#include "audio/sfx.h"
#include "support/harness.h"
#include "ui/block_title.h"
#include "ui/menu_drift.h"
#include "ui/pictures.h"
#include "ui/sprites.h"

namespace korvane {
namespace {

// The order matters: the harness comes first as a base, then the sounds that use its engine, then
// the kit that uses the sounds.
struct Interface : testing::Test, Harness {
  Sfx sfx{GetEngine().mixer, GetEngine().haptics, GetEngine().preferences};
  Kit kit{sfx};
};

TEST(Sprites, AreRoundedLitAndGraded) {
  // Pixels are counted from the bottom row, so the lip takes rows 0 to 15 and the gradient's top
  // is row 31. A corner that is cut keeps its grey and loses only its alpha. A radius of half the
  // size, 32 of 64, makes a disc.
  const struct {
    const char* what;
    Sprite sprite;
    glm::ivec2 at;
    Pixel expected;
  } cases[] = {
      {"the corner is cut", MakeRounded(128, 26, true), {0, 0}, {158, 158, 158, 0}},
      {"the lip's last row", MakeRounded(128, 26, true), {64, 15}, {158, 158, 158, 255}},
      {"the row above the lip", MakeRounded(128, 26, true), {64, 16}, {215, 215, 215, 255}},
      {"a disc's rim is soft", MakeRounded(64, 32, false), {0, 31}, {255, 255, 255, 254}},
      {"below the shine", MakeShine(128, 26), {64, 111}, {255, 255, 255, 0}},
      {"in the shine", MakeShine(128, 26), {64, 120}, {255, 255, 255, 79}},
      {"a gradient's top", MakeGradient(White, Black), {0, 31}, {255, 255, 255, 255}},
  };
  for (const auto& [what, sprite, at, expected] : cases) EXPECT_EQ(sprite->bitmap.At(at.x, at.y), expected) << what;
}

TEST(Sprites, TheHandsFingertipLiesAtItsPivot) {
  const Bitmap hand = DecodePng(Pictures().front().bytes);
  // Takes fractions of the picture's size, so the test holds at whatever size the hand is drawn.
  const auto at = [&](float x, float y) { return hand.At(RoundToEven(x * hand.width), RoundToEven(y * hand.height)); };
  EXPECT_EQ(at(0.41f, 0.95f).a, 255);
  // Just above the tip and to either side of it there must be nothing, which pins the tip down
  // from three directions.
  for (const Vec2 beside : {Vec2(0.41f, 0.99f), Vec2(0.3f, 0.95f), Vec2(0.52f, 0.95f)}) {
    EXPECT_EQ(at(beside.x, beside.y).a, 0);
  }
}

TEST_F(Interface, AButtonClicksBeforeItActs) {
  std::vector<std::string> heardBefore;
  // The sounds are taken inside the handler, because a look after the tap could not tell which
  // came first.
  kit.OnClick(kit.NewButton(Root(), "GO", Green, {300, 100}), [&] { heardBefore = TakeSounds(); });
  Tap("GO");
  EXPECT_THAT(heardBefore, testing::ElementsAre("Click"));
}

TEST_F(Interface, ABlockStrippedOfItsArmorLooksLoose) {
  const Node loose = kit.NewBlock(Root(), 2, false);
  const Node armored = kit.NewBlock(Root(), 2, true);
  EXPECT_EQ(CoreOf(armored).GetColor(), loose.GetColor());

  // A child that is not armor is put before the others, so stripping that simply removed the first
  // child, or all of them, would be caught.
  const Node limb = armored.NewChild("Limb").SetSiblingIndex(0);
  StripArmor(armored, 2);
  EXPECT_FALSE(CoreOf(armored));
  EXPECT_TRUE(limb);
  EXPECT_EQ(armored.GetColor(), loose.GetColor());
  EXPECT_EQ(armored.Size(), loose.Size());
}

TEST_F(Interface, TheTitleHasARimAroundItsLettersButNotInTheirHoles) {
  constexpr float Size = 10;
  std::vector<std::string> picture(12, std::string(19, ' '));
  for (const Node& block : BlockTitle(kit, Root(), {0, 0}, Size, Black, {"OE"}).Children()) {
    const Vec2 cell = block.Position() / Size;
    // Turns positions around the title's middle into rows and columns from the top left: a block
    // at cell (-8.5, 5.5) lands in row 0, column 0. A block outside the picture makes at() throw.
    // The last column is spare and stays blank in each row expected below.
    picture.at(RoundToEven(5.5f - cell.y)).at(RoundToEven(cell.x + 8.5f)) = block.Name() == "Rim" ? '.' : '#';
  }
  EXPECT_THAT(picture, testing::ElementsAre("  ...... ......... ",  //
                                            " ..####. .#######. ",  //
                                            "..######..#######. ",  //
                                            ".###  ###.##...... ",  //
                                            ".##    ##.##.....  ",  //
                                            ".##    ##.######.  ",  //
                                            ".##    ##.######.  ",  //
                                            ".##    ##.##.....  ",  //
                                            ".###  ###.##...... ",  //
                                            "..######..#######. ",  //
                                            " ..####. .#######. ",  //
                                            "  ...... ......... "));
}

TEST_F(Interface, TheTitleRunsThroughThePaletteFromCornerToCorner) {
  BlockTitle(kit, Root(), {0, 500}, 14.5f, Black, {"KORVANE"});
  // Rims go by another name, so only the blocks of the letters are looked at.
  EXPECT_EQ(FindAll("B").front().GetColor(), Red);
  EXPECT_EQ(FindAll("B").back().GetColor(), Violet);
}

TEST_F(Interface, TheDriftStaysSparseAndRestsWhileHidden) {
  const Node screen = Root().NewChild("Screen");
  MenuDrift drift(screen, kit.blockSprite, GetEngine().random);
  const auto places = [](const Node& grid) {
    std::set<std::pair<float, float>> taken;
    // Places go into a set, so two blocks on one cell leave fewer places than blocks.
    for (const Node& block : grid.Children()) taken.emplace(block.Position().x, block.Position().y);
    return taken;
  };
  const std::vector<Node> grids = FindAll("Grid");
  const auto atFirst = places(grids[0]);

  screen.SetActive(false);
  drift.Step(10);
  // A step while the screen is hidden must leave the blocks exactly where they were.
  EXPECT_EQ(places(grids[0]), atFirst);

  screen.SetActive(true);
  for (int swipes = 0; swipes < 100; ++swipes) {
    drift.Step(10);
    for (const Node& grid : grids) {
      ASSERT_EQ(places(grid).size(), grid.Children().size()) << "two blocks share a cell";
      ASSERT_LE(grid.Children().size(), 16);
    }
  }
  // Without this, a drift that never moved would pass the checks in the loop.
  EXPECT_NE(places(grids[0]), atFirst);
}

}  // namespace
}  // namespace korvane
