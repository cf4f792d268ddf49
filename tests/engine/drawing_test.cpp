/*
 * Draws small scenes into memory and checks both the pixels that come out and the work that went
 * into them. Painter turns a scene into a DrawList, whose quads are grouped in batches by what
 * they need of the graphics card; Seal settles their order and leaves out hidden ones, and
 * FrameMemory compares a sealed list with the last to find the areas to draw again. Tests of
 * pixels go through the fixtures, whose layer measures in screen pixels from the bottom left;
 * tests of batches fill a DrawList by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/frame_memory.h"
#include "engine/render/painter.h"
#include "engine/scene3d.h"
#include "support/harness.h"

namespace korvane {
namespace {

constexpr Color PureRed{1, 0, 0};
constexpr Color PureGreen{0, 1, 0};
constexpr Color PureBlue{0, 0, 1};

// Compares channels as bytes and allows 3 levels either way, so that rounding in blending passes:
// a wanted red of 1 / 3 becomes 85 and accepts 82 to 88.
MATCHER_P(Is, color, "") {
  const Pixel wanted = Pixel::Of(color);
  const auto near = [](int x, int y) { return std::abs(x - y) <= 3; };
  return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

// The red of all pixels, in whole pixels.
float Ink(const Bitmap& picture) {
  float ink = 0;
  for (const Pixel pixel : picture.pixels) ink += pixel.r / 255.0f;
  return ink;
}

// Those of which a channel is more than rounding away from the other picture's.
int PixelsOff(const Bitmap& picture, const Bitmap& other) {
  int off = 0;
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const Pixel a = picture.pixels[i];
    const Pixel b = other.pixels[i];
    off += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 3;
  }
  return off;
}

// On a black ground with full red or white shapes these are the pixels along soft edges, so the
// number tells how much of an outline is smoothed.
int PartlyRedPixels(const Bitmap& picture) {
  return std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 10 && pixel.r < 245; });
}

// Red, green and blue in the bottom-left, bottom-right and top-left quarter, and white in the last.
Bitmap Quarters() {
  constexpr Color Colors[2][2] = {{PureRed, PureGreen}, {PureBlue, White}};
  return Bitmap::Painted(32, 32, [&](int x, int y) { return Colors[y / 16][x / 16]; });
}

// A black screen of 200 by 200 pixels, with a layer on it that measures in those pixels.
class Drawing : public testing::Test, protected Harness {
 protected:
  // The anchor puts the layer's origin in the bottom-left corner, its size of zero makes that
  // corner the place of anything anchored in it, and the inverse of the canvas scale turns one
  // unit into one pixel.
  Drawing() : Harness({.screenSize = {200, 200}, .pictures = true}) {
    layer.Anchor(BottomLeft, {0, 0}).SetSize({0, 0}).SetScale(1 / GetEngine().scene.ScaleFactor());
  }

  // Takes corners and hands the node a centre and a size: from (0, 150) to (200, 160) the position
  // is (100, 155) and the size 200 by 10. A null sprite gives a plain colour.
  Node Box(Vec2 min, Vec2 max, Color color, Sprite sprite = nullptr) const {
    return layer.NewChild("Box").SetImage(std::move(sprite), color).SetPosition((min + max) / 2.0f).SetSize(max - min);
  }

  Graphics& graphics = GetEngine().graphics;
  Node layer = Root().NewChild("Layer");
};

TEST_F(Drawing, AHeldCanvasIsCentredAndNothingShowsBesideIt) {
  Scene& scene = GetEngine().scene;
  Box({-500, -500}, {500, 500}, PureRed);
  // Held at 200 by 200, the canvas stays square on a screen 100 wide: it shrinks to 100 by 100 and
  // sits from y = 50 to 150. The box reaches far beyond it, so red outside those rows would mean
  // that the canvas is not clipped. Once released, it fills 100 by 200.
  scene.HoldCanvas(true);
  scene.Resize({100, 200});
  EXPECT_THAT(Picture().At(50, 49), Is(Black));
  EXPECT_THAT(Picture().At(50, 50), Is(PureRed));
  EXPECT_EQ(Ink(Picture()), 100 * 100);

  scene.HoldCanvas(false);
  EXPECT_EQ(Ink(Picture()), 100 * 200);
}

TEST_F(Drawing, StacksInTreeOrderUnlessSortedAndMultipliesOpacities) {
  Box({0, 0}, {20, 20}, PureBlue).SetSortingOrder(1);
  Box({0, 0}, {60, 60}, PureRed);
  Box({0, 0}, {40, 40}, PureGreen);
  Box({0, 0}, {200, 200}, White).SetActive(false);
  // Switching off the group's own image keeps its child and its opacity in play: 0.5 * 0.5 * 0.8
  // leaves white at 0.2 over black.
  const Node group = Box({100, 100}, {200, 200}, White).SetEnabled(false).SetOpacity(0.5f);
  group.NewChild("Faint").SetImage(nullptr, White.WithAlpha(0.5f)).SetOpacity(0.8f);

  const Bitmap picture = Picture();
  EXPECT_THAT(picture.At(10, 10), Is(PureBlue));
  EXPECT_THAT(picture.At(30, 30), Is(PureGreen));
  EXPECT_THAT(picture.At(50, 50), Is(PureRed));
  EXPECT_THAT(picture.At(80, 80), Is(Black));
  EXPECT_THAT(picture.At(150, 150), Is(Color::Grey(0.2f)));
}

TEST_F(Drawing, NineSliceKeepsItsBorderAndShrinksItWhenThereIsNoRoom) {
  const auto paint = [](int x, int y) { return std::min({x, y, 29 - x, 29 - y}) < 10 ? PureRed : PureGreen; };
  const Sprite framed = MakeSprite(Bitmap::Painted(30, 30, paint), 10);
  Box({0, 0}, {200, 100}, White, framed).SetSliced();
  // Ten pixels of height have no room for two borders of ten, so the borders have to shrink and
  // share it, and both outer rows are still red.
  Box({0, 150}, {200, 160}, White, framed).SetSliced();

  const Bitmap picture = Picture();
  for (const int x : {0, 9, 190, 199}) EXPECT_THAT(picture.At(x, 50), Is(PureRed)) << x;
  for (const int y : {0, 9, 90, 99}) EXPECT_THAT(picture.At(100, y), Is(PureRed)) << y;
  EXPECT_THAT(picture.At(20, 15), Is(PureGreen));
  for (const int y : {150, 159}) EXPECT_THAT(picture.At(100, y), Is(PureRed)) << y;
  for (const int y : {100, 149, 160}) EXPECT_THAT(picture.At(100, y), Is(Black)) << y;
}

TEST_F(Drawing, GlowsAddLightAndShadowsTakeItAndBothFadeOutWithinTheirSize) {
  const Color ground = Color::Grey(0.4f);
  Box({0, 0}, {200, 200}, ground);
  // The glow of this box fades from its right edge at 60 to nothing at 80. Being pure red and
  // added, it leaves the green of the ground as it was, which is what tells light from paint.
  Box({0, 0}, {60, 80}, White).SetShadow({PureRed, 20, {0, 0}, true});
  // Moved 50 to the right, the black shadow ends at 110 and fades until 130: (80, 160) lies under
  // its full strength and (130, 160) just past it, while the box itself stays on top.
  Box({0, 120}, {60, 200}, White).SetShadow({Black, 20, {50, 0}});

  const Bitmap picture = Picture();
  for (int x = 60; x < 78; ++x) {
    const int step = picture.At(x, 40).r - picture.At(x + 1, 40).r;
    EXPECT_TRUE(step >= 0 && step < 16) << x;
    EXPECT_EQ(picture.At(x, 40).g, Pixel::Of(ground).g) << x;
  }
  EXPECT_GT(picture.At(60, 40).r, 210);
  EXPECT_THAT(picture.At(80, 40), Is(ground));
  EXPECT_THAT(picture.At(30, 160), Is(White));
  EXPECT_THAT(picture.At(80, 160), Is(Black));
  EXPECT_THAT(picture.At(130, 160), Is(ground));
  EXPECT_EQ(Painter().Paint(GetEngine().scene).batches.size(), 1);
}

TEST_F(Drawing, TranslucentBoxesSideBySideLeaveNoSeam) {
  const float cuts[] = {0, 20.5f, 47.3f, 47.6f, 100.5f, 133.77f, 200};
  for (int y = 1; y < std::ssize(cuts); ++y) {
    for (int x = 1; x < std::ssize(cuts); ++x) {
      Box({cuts[x - 1], cuts[y - 1]}, {cuts[x], cuts[y]}, White.WithAlpha(0.5f));
    }
  }
  const std::vector<Pixel> pixels = Picture().pixels;
  EXPECT_THAT(pixels[0], Is(Color::Grey(0.5f)));
  // The boxes are half-transparent white over black: a pixel drawn twice would come to 0.75 and
  // one left out to 0, so a single differing pixel marks a seam.
  EXPECT_EQ(std::ranges::count(pixels, pixels[0]), std::ssize(pixels));
}

TEST_F(Drawing, TurnedBoxesAndHairlinesHaveSmoothEdgesAndTheirTrueArea) {
  const Node turned = Box({50, 80}, {150, 120}, White).SetRotation(20);
  // The sum of whole and partial pixels has to give the area of the box, 4000, whatever its turn,
  // so soft edges must not make it fatter or thinner.
  EXPECT_NEAR(Ink(Picture()), 100 * 40, 10);
  EXPECT_GT(PartlyRedPixels(Picture()), 200);

  turned.Destroy();
  // All 0.3 of its height falls inside row 80, so a hundred pixels get three tenths of full
  // brightness, 30 in sum.
  Box({50, 80.1f}, {150, 80.4f}, White);
  EXPECT_NEAR(Ink(Picture()), 100 * 0.3f, 1);
}

TEST_F(Drawing, ASmallCopyOfAFineSpriteNeitherShimmersNorBleeds) {
  // 128 columns squeezed into 13 pixels put about ten of them under each pixel, half of them red,
  // so the mean is near 128 wherever the box lies. A filter that read too few texels would give
  // values that jump between the three positions.
  const auto stripes = [](int x, int) { return x % 2 ? PureRed : Transparent; };
  Box({100, 100}, {200, 200}, White, MakeSprite(Quarters()));
  const Node small = Box({0, 0}, {13, 13}, White, MakeSprite(Bitmap::Painted(128, 128, stripes)));
  for (const float x : {20.0f, 20.3f, 20.55f}) {
    small.SetPosition({x, 20});
    const Bitmap picture = Picture();
    for (int column = 15; column < 26; ++column) EXPECT_NEAR(picture.At(column, 20).r, 128, 16) << x;
    for (int column = 0; column < 40; ++column) EXPECT_EQ(picture.At(column, 20).g + picture.At(column, 20).b, 0);
    EXPECT_THAT(picture.At(199, 100), Is(PureGreen));
  }
}

TEST_F(Drawing, AFrameWithMoreSpritesThanTheAtlasHoldsComesOutRight) {
  constexpr Color Colors[] = {PureRed, PureGreen, PureBlue, White, PureGreen, PureRed, PureBlue};
  // Each box covers the one before except for its first 20 columns. The column at 20 + 20 * i lies
  // in the strip where sprite i is on top, and neighbours differ in colour, so a sprite drawn from
  // texels that were replaced too early would stand out.
  constexpr int Side = Atlas::LargestSize / 3;
  for (int i = 0; i < std::ssize(Colors); ++i) {
    const Sprite sprite = MakeSprite({Side, Side, std::vector(Side * Side, Pixel::Of(Colors[i]))});
    Box({10 + 20 * i, 0}, {10 + 20 * i + Side, Side}, White, sprite);
  }
  const Bitmap picture = Picture();
  for (int i = 0; i < std::ssize(Colors); ++i) EXPECT_THAT(picture.At(20 + 20 * i, 100), Is(Colors[i])) << i;
}

TEST_F(Drawing, TextIsUprightSharpColouredAndOutlined) {
  const Label label = Label::New("Text", Root(), 1000, White);
  label.SetText("L");
  const Bitmap resting = Picture();
  // Points on the upright, on the foot and in the empty corner above it: an L that is upside down
  // or mirrored misses at least one.
  EXPECT_THAT(resting.At(85, 125), Is(White));
  EXPECT_THAT(resting.At(120, 74), Is(White));
  EXPECT_THAT(resting.At(120, 125), Is(Black));
  // Its perimeter is some 215 pixels, and no edge is wider than one.
  EXPECT_LT(PartlyRedPixels(resting), 215);

  label.SetScale(1.3f).SetRotation(30);
  EXPECT_NEAR(Ink(Picture()) / Ink(resting), 1.3f * 1.3f, 0.03f);

  label.SetText("<color=#00FF00>L</color>").SetScale(1).SetRotation(0).SetOutline({PureBlue, {50, -50}});
  const Bitmap outlined = Picture();
  EXPECT_THAT(outlined.At(85, 125), Is(PureGreen));
  EXPECT_THAT(outlined.At(76, 125), Is(PureBlue));
}

TEST_F(Drawing, SkipsWhatIsOffScreenOrUnderAnOpaquePanel) {
  const auto quads = [this] { return Painter().Paint(GetEngine().scene).quads.size(); };
  Box({0, 0}, {10, 10}, White);
  Box({-30, 0}, {-10, 10}, White);
  const Node panel = Root().NewChild("Panel").Stretch().SetImage(MakeSprite(Quarters()), White);
  // Of the three, the box under the panel and the one left of the screen are skipped, and the
  // panel remains.
  EXPECT_EQ(quads(), 1);
  // At less than full opacity the panel no longer hides the box beneath, which comes back as the
  // second quad; the translucent sprite below does the same at full opacity.
  panel.SetOpacity(0.99f);
  EXPECT_EQ(quads(), 2);
  panel.SetOpacity(1).SetImage(MakeSprite({1, 1, {Pixel::Of(White.WithAlpha(0.9f))}}), White);
  EXPECT_EQ(quads(), 2);
}

// Under a picture that is opaque but for its rounded corners, a box under its middle or beside it, between the
// corners, is left out, and one under a corner is drawn; and it is drawn the same either way.
TEST_F(Drawing, LeavesOutWhatTheOpaqueMiddleOfALaterPictureHides) {
  const auto rounded = [](int x, int y) {
    // How far a texel's middle lies outside a core of 20 texels either way. Alpha falls from 1 to
    // 0 between 11.5 and 12.5, which rounds the corners with a radius of 12 and reaches the
    // picture's edge, 32 from the middle.
    const float beyond = Length(glm::max(glm::abs(Vec2(x, y) + 0.5f - 32.0f) - 20.0f, 0.0f));
    return White.WithAlpha(Clamp01(12.5f - beyond));
  };
  Box({60, 60}, {90, 90}, PureRed);
  Box({24, 70}, {28, 90}, PureRed);
  Box({22, 22}, {30, 30}, PureGreen);
  // 64 texels over 120 pixels make a corner about 22 pixels wide. The red boxes lie under the
  // middle and at the side above the corner; (23, 23) is in the clear tip of the corner, so green
  // shows there.
  Box({20.3f, 20.3f}, {140.3f, 140.3f}, PureBlue, MakeSprite(Bitmap::Painted(64, 64, rounded)));

  std::vector<Pixel> colors;
  Painter painter;
  for (const PaintedQuad& quad : painter.Paint(GetEngine().scene).Painted()) colors.push_back(quad.quad[0].color);
  EXPECT_THAT(colors, testing::Not(testing::Contains(Pixel::Of(PureRed))));
  EXPECT_THAT(colors, testing::Contains(Pixel::Of(PureGreen)));
  const Bitmap picture = Picture();
  EXPECT_THAT(picture.At(75, 75), Is(PureBlue));
  EXPECT_THAT(picture.At(26, 80), Is(PureBlue));
  EXPECT_THAT(picture.At(23, 23), Is(PureGreen));
}

TEST_F(Drawing, ACaptureCanBeReducedAndShownTheRightWayUp) {
  const Node image = Box({0, 0}, {200, 200}, White).SetTexture(graphics.NewTexture(Quarters()));
  Frame();
  const Texture reduced = graphics.NewRenderTexture(50, 50);
  graphics.Copy(graphics.CaptureScreen(), reduced);
  // At half scale about its middle the box runs from 50 to 150, so (40, 40) is outside, and a
  // capture stored upside down would swap red with blue.
  image.SetTexture(reduced).SetScale(0.5f);

  const Bitmap picture = Picture();
  EXPECT_THAT(picture.At(60, 60), Is(PureRed));
  EXPECT_THAT(picture.At(140, 60), Is(PureGreen));
  EXPECT_THAT(picture.At(60, 140), Is(PureBlue));
  EXPECT_THAT(picture.At(40, 40), Is(Black));
  EXPECT_THROW(graphics.NewRenderTexture(0, 0), GraphicsError);
}

TEST_F(Drawing, AGradientIsDrawnAsALinearFilterWouldWithoutReadingATexel) {
  const Color top = Color::Grey(0.9f);
  const Color bottom{0.1f, 0.2f, 0.3f};
  const Sprite gradient = MakeSprite(Bitmap::Painted(1, 4, [&](int, int y) { return Lerp(bottom, top, y / 3.0f); }));
  Box({0, 0}, {200, 200}, White, gradient);
  // Its texel middles lie at 5 to 35. At y = 2 both boxes have the colour of the bottom texel, so
  // half of it over itself changes nothing; the other samples start at 50, above this box.
  Box({0, 0}, {200, 40}, White.WithAlpha(0.5f), gradient);

  const Bitmap picture = Picture();
  // The texels' middles are at 25, 75, 125 and 175; beyond the outermost the filter holds their colour.
  const auto expected = [&](float y) { return Lerp(bottom, top, std::clamp((y - 25) / 150, 0.0f, 1.0f)); };
  for (const int y : {50, 60, 75, 90, 110, 150, 174, 180, 199})
    EXPECT_THAT(picture.At(100, y), Is(expected(y + 0.5f))) << y;
  EXPECT_THAT(picture.At(100, 2), Is(bottom));
  Painter painter;
  for (const Batch& batch : painter.Paint(GetEngine().scene).batches) {
    // A batch can be left with no quads, and its needs then cost nothing, so it is passed over.
    EXPECT_FALSE(Gives(batch.needs, Needs::Texels) && batch.quadCount > 0);
  }
}

TEST_F(Drawing, ATextureShownTexelForPixelIsReadWithoutAFilterAndAnyOtherWithOne) {
  // Red and blue texels in turn, which a filter would mix wherever it read two.
  const auto check = [](int x, int y) { return (x + y) % 2 ? PureBlue : PureRed; };
  // 20 texels over 20 pixels, but 0.3 off the grid: to be read without a filter the box has to
  // settle on whole pixels, columns 40 to 59, and so 39 and 60 stay black.
  const Node image =
      Box({40.3f, 40}, {60.3f, 60}, White).SetTexture(graphics.NewTexture(Bitmap::Painted(20, 20, check)));
  struct Case {
    const char* name;
    float scale;
    float degrees;
    bool filtered;
  };
  for (const auto& [name, scale, degrees, filtered] :
       {Case{"texel for pixel", 1, 0, false}, Case{"larger", 1.5f, 0, true}, Case{"turned", 1, 10, true}}) {
    SCOPED_TRACE(name);
    image.SetScale(scale).SetRotation(degrees);
    Painter painter;
    const DrawList& list = painter.Paint(GetEngine().scene);
    const auto read = std::ranges::find_if(list.batches, [](const Batch& batch) { return batch.texture != nullptr; });
    ASSERT_NE(read, list.batches.end());
    EXPECT_EQ(Gives(read->needs, Needs::Filtering), filtered);

    const Bitmap picture = Picture();
    if (filtered) {
      EXPECT_GT(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 60 && pixel.b > 60; }), 20);
      continue;
    }
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) EXPECT_THAT(picture.At(40 + x, 40 + y), Is(check(x, y))) << x << "," << y;
    }
    EXPECT_THAT(picture.At(39, 45), Is(Black));
    EXPECT_THAT(picture.At(60, 45), Is(Black));
  }
}

TEST_F(Drawing, TheMiddleOfALargeGlowIsPlainAndMeetsItsEdgeWithoutASeam) {
  // Half seen through, and larger than the screen, so that the middle of its glow is worth a batch of its own.
  Box({-300, -300}, {120, 120}, White.WithAlpha(0.5f)).SetShadow({PureRed, 40, {0, 0}, true});
  const Bitmap picture = Picture();
  // The glow takes on the box's opacity: half red over black, then half white over that, gives 0.5
  // * 0.5 + 0.5 = 0.75 in red and 0.5 in the other two.
  EXPECT_THAT(picture.At(20, 50), Is(Color{0.75f, 0.5f, 0.5f}));
  // Brightness may fall towards the edge but not rise, and not by more than 8 levels at once; a
  // seam between the plain middle and the edge of the glow would show as a jump.
  for (int x = 21; x < 119; ++x) {
    const int step = picture.At(x - 1, 50).r - picture.At(x, 50).r;
    EXPECT_TRUE(step >= 0 && step <= 8) << x;
  }
  EXPECT_LT(picture.At(118, 50).r, 230);

  Painter painter;
  const DrawList& list = painter.Paint(GetEngine().scene);
  EXPECT_TRUE(std::ranges::any_of(list.batches, [](const Batch& batch) { return batch.needs == Needs::Blending; }));
}

TEST_F(Drawing, TheSidesOfASlicedPictureAreDrawnPlainAndKeepTheirSoftEdges) {
  // White with rounded corners, as a panel is, and drawn a third of a pixel off the grid, so that its straight edges
  // are soft.
  const auto rounded = [](int x, int y) {
    // A core of 8 texels and a radius of 24 fill the half width of 32, so the corners are as large
    // as the border given to the sprite.
    const float beyond = Length(glm::max(glm::abs(Vec2(x, y) + 0.5f - 32.0f) - 8.0f, 0.0f));
    return White.WithAlpha(Clamp01(24.5f - beyond));
  };
  const Color halfRed = PureRed.WithAlpha(0.5f);
  Box({20.33f, 20.33f}, {180.33f, 120.33f}, halfRed, MakeSprite(Bitmap::Painted(64, 64, rounded), 24)).SetSliced();

  const Bitmap picture = Picture();
  const Color inside{0.5f, 0, 0};
  for (const auto [x, y] : {std::pair{100, 22}, {100, 118}, {22, 70}, {178, 70}, {100, 70}}) {
    EXPECT_THAT(picture.At(x, y), Is(inside)) << x << ", " << y;
  }
  // Two thirds of the pixels at the bottom and the left edge lie inside, and a third of those at the top and right.
  for (const auto [x, y] : {std::pair{100, 20}, {20, 70}}) EXPECT_THAT(picture.At(x, y), Is(Color{1 / 3.0f, 0, 0}));
  // Coverage is multiplied by the alpha of a half: 2 / 3 * 0.5 = 1 / 3 at the bottom and left, and
  // 1 / 3 * 0.5 = 1 / 6 here.
  for (const auto [x, y] : {std::pair{100, 120}, {180, 70}}) EXPECT_THAT(picture.At(x, y), Is(Color{1 / 6.0f, 0, 0}));

  // Only the corners read texels, a square of the border's size at each. Where their edges are soft they are cut
  // along the pixels, which may take them a pixel further.
  const Rect panel{{20.33f, 20.33f}, {180.33f, 120.33f}};
  // Along one axis a quad belongs to a corner if it lies within 25 pixels of either end, the
  // border of 24 and one to spare, and sticks out by no more than one.
  const auto inCorner = [&](const Rect& bounds, int axis) {
    return (bounds.min[axis] >= panel.min[axis] - 1 && bounds.max[axis] <= panel.min[axis] + 25) ||
           (bounds.min[axis] >= panel.max[axis] - 25 && bounds.max[axis] <= panel.max[axis] + 1);
  };
  Painter painter;
  // Keyed by which side of the centre a quad is on along x and y, so several quads in one corner
  // count once and four entries mean that no corner is missing.
  std::set<std::pair<bool, bool>> corners;
  for (const PaintedQuad& quad : painter.Paint(GetEngine().scene).Painted()) {
    if (!Gives(quad.needs, Needs::Texels)) continue;
    EXPECT_TRUE(inCorner(quad.bounds, 0) && inCorner(quad.bounds, 1)) << quad.bounds.min.x << ", " << quad.bounds.min.y;
    corners.emplace(quad.bounds.min.x > panel.Center().x, quad.bounds.min.y > panel.Center().y);
  }
  EXPECT_EQ(corners.size(), 4);
}

// Corners small enough to be drawn as one quad each meet sides long enough to be cut along the pixels, and those meet
// the plain middle, at cuts that sweep past the middles of pixels, some a hair's breadth from one, where a driver may
// round them onto it. Where the picture is half seen through, a pixel drawn twice shows as well as one left out.
TEST_F(Drawing, TheCellsOfASlicedPictureMeetWithoutAGapOrAnOverlapWhereverTheyAreCut) {
  // Opaque up to its edges, with slightly rounded corners.
  const auto rounded = [](int x, int y) {
    const float beyond = Length(glm::max(glm::abs(Vec2(x, y) + 0.5f - 32.0f) - 26.0f, 0.0f));
    return White.WithAlpha(Clamp01(6.5f - beyond));
  };
  const Sprite sprite = MakeSprite(Bitmap::Painted(64, 64, rounded), 24);
  constexpr Vec2 Size{160, 100};
  constexpr float Border = 24;
  const float offsets[] = {0,    0.0019f, 0.1f,   0.25f,   0.4981f, 0.499f, 0.4999f,
                           0.5f, 0.5001f, 0.501f, 0.5019f, 0.75f,   0.9981f};
  // Opaque red shows gaps; at half alpha an overlap shows too, as 0.75 instead of 0.5.
  for (const Color color : {PureRed, PureRed.WithAlpha(0.5f)}) {
    const Node box = Box({0, 0}, Size, color, sprite).SetSliced();
    const Color inside{color.a, 0, 0};
    for (const float offset : offsets) {
      const Vec2 min(20 + offset, 30 + offset);
      box.SetPosition(min + Size / 2.0f);
      const Bitmap picture = Picture();
      // Every row and column more than a pixel inside, through both corners and the middle.
      const auto check = [&](int axis) {
        const int across = 1 - axis;
        // For columns these are y = min + 12, + 50 and + 88, through the lower corners, the middle
        // and the upper corners; for rows they are x = min + 12, + 80 and + 148.
        const float lines[] = {min[across] + Border / 2, min[across] + Size[across] / 2,
                               min[across] + Size[across] - Border / 2};
        // With min at 20 and a width of 160 this runs from 21 to 178, which leaves out the rim,
        // where soft edges may be partial.
        for (int line = static_cast<int>(std::ceil(min[axis] + 0.5f)); line + 1.5f < min[axis] + Size[axis]; ++line) {
          for (const float at : lines) {
            glm::ivec2 pixel;
            pixel[axis] = line;
            pixel[across] = static_cast<int>(at);
            // ASSERT returns from the lambda alone, so a failure gives up this axis and the loop
            // goes on with the next axis or offset.
            ASSERT_THAT(picture.At(pixel.x, pixel.y), Is(inside))
                << "alpha " << color.a << ", offset " << offset << ", at " << pixel.x << ", " << pixel.y;
          }
        }
      };
      check(0);
      check(1);
    }
    box.Destroy();
  }
}

TEST_F(Drawing, RowsThatBrightenEvenlyAreDrawnWithoutReadingTexelsAsTheFilterWouldReadThem) {
  // A dark lip at the bottom, rounded corners at the top, and between them opaque rows that brighten evenly.
  const auto bevelled = [](int x, int y) {
    if (y < 8) return Color::Grey(0.3f);
    // Heights below 56 give a negative y, which max turns into 0, so the rounding with a radius of
    // 8 touches only the two top corners.
    const float beyond = Length(glm::max(Vec2(std::abs(x + 0.5f - 32) - 24, y + 0.5f - 56), 0.0f));
    return Color::Grey(Lerp(0.5f, 0.9f, y / 63.0f)).WithAlpha(Clamp01(8.5f - beyond));
  };
  const Bitmap bitmap = Bitmap::Painted(64, 64, bevelled);
  // Tinted, twice as large as its picture and off the grid, so that its edges are soft.
  const Color tint{1, 0.6f, 0.3f};
  const Node box = Box({20.3f, 30.6f}, {148.3f, 158.6f}, tint, MakeSprite(bitmap));
  Painter painter;
  const std::vector<PaintedQuad>& quads = painter.Paint(GetEngine().scene).Painted();
  // The rows from 8 to 55 cover 96 pixels at twice their size, so a quad without texels that is
  // taller than 64 is the one that draws them.
  const auto plain = std::ranges::find_if(
      quads, [](const PaintedQuad& quad) { return !Gives(quad.needs, Needs::Texels) && quad.bounds.Size().y > 64; });
  ASSERT_NE(plain, quads.end());
  // Corners 0 and 2 are the bottom and the top left: the brightening is carried by the colours of
  // the corners.
  EXPECT_LT(plain->quad[0].color.g, plain->quad[2].color.g);
  for (const PaintedQuad& quad : quads) {
    // One texel is allowed at either end, so the band runs from the bottom of row 9 to the top of
    // row 54, at two pixels a row.
    const bool inBand = quad.bounds.min.y > 30.6f + 2 * 9 && quad.bounds.max.y < 30.6f + 2 * 55;
    EXPECT_FALSE(Gives(quad.needs, Needs::Texels) && inBand) << quad.bounds.min.y << ", " << quad.bounds.max.y;
  }

  // As the same picture in a texture of its own, which is read at every pixel.
  const Bitmap drawn = Picture();
  box.SetTexture(graphics.NewTexture(bitmap));
  const Bitmap read = Picture();
  for (int y = 0; y < read.height; ++y) {
    for (int x = 0; x < read.width; ++x) {
      const Pixel wanted = read.At(x, y);
      ASSERT_THAT(drawn.At(x, y), Is(Color(wanted.r / 255.0f, wanted.g / 255.0f, wanted.b / 255.0f, wanted.a / 255.0f)))
          << x << ", " << y;
    }
  }
}

TEST_F(Drawing, ALargeUprightPictureOffTheGridIsCutAlongThePixelsAndKeepsItsSoftEdges) {
  // Opaque at its edges, and drawn a quarter of a pixel off the grid. The texel in its middle is only half so.
  const auto picture = [](int x, int y) { return White.WithAlpha(x == 32 && y == 32 ? 0.5f : 1); };
  Box({20.25f, 20.25f}, {160.25f, 100.25f}, PureRed.WithAlpha(0.5f), MakeSprite(Bitmap::Painted(64, 64, picture)));

  const Bitmap drawn = Picture();
  EXPECT_THAT(drawn.At(60, 50), Is(Color{0.5f, 0, 0}));
  // Three quarters of these pixels and a quarter of those at the far edges lie inside, times an
  // alpha of a half: 0.375 and 0.125.
  for (const auto [x, y] : {std::pair{60, 20}, {20, 50}}) EXPECT_THAT(drawn.At(x, y), Is(Color{0.375f, 0, 0}));
  for (const auto [x, y] : {std::pair{60, 100}, {160, 50}}) EXPECT_THAT(drawn.At(x, y), Is(Color{0.125f, 0, 0}));

  Painter painter;
  const std::vector<PaintedQuad>& quads = painter.Paint(GetEngine().scene).Painted();
  EXPECT_GT(quads.size(), 1);
  EXPECT_TRUE(std::ranges::none_of(quads, [](const PaintedQuad& quad) { return Gives(quad.needs, Needs::Coverage); }));
}

TEST_F(Drawing, APictureWithClearMarginsIsDrawnOnlyAboutWhatItShows) {
  // A strip along the top edge, beside a clear part large enough to be left out on its own, and a square plain enough
  // to be drawn without reading it. Each is drawn as the same picture with corners not quite clear, which over black
  // add nothing but leave no margin.
  const struct {
    const char* name;
    glm::ivec2 min;
    glm::ivec2 max;
  } cases[] = {{"strip", {8, 52}, {56, 64}}, {"square", {16, 16}, {48, 48}}};
  const Node box = Box({25, 25}, {175, 175}, White).SetRotation(20);
  for (const auto& [name, min, max] : cases) {
    SCOPED_TRACE(name);
    const auto drawn = [&](bool faintCorners) {
      const auto paint = [&](int x, int y) {
        if (x >= min.x && x < max.x && y >= min.y && y < max.y) return PureRed;
        const bool corner = (x == 0 || x == 63) && (y == 0 || y == 63);
        // An alpha of 1 / 255 is the least that a byte can hold above zero, enough for the corner
        // to count as shown.
        return faintCorners && corner ? Black.WithAlpha(1 / 255.0f) : Transparent;
      };
      box.SetImage(MakeSprite(Bitmap::Painted(64, 64, paint)), White);
      float pixels = 0;
      Painter painter;
      for (const Quad& quad : painter.Paint(GetEngine().scene).quads) pixels += AreaOf(quad);
      return std::pair(Picture(), pixels);
    };
    const auto [trimmed, trimmedPixels] = drawn(false);
    const auto [whole, wholePixels] = drawn(true);
    EXPECT_LT(trimmedPixels, wholePixels);
    // The area of the quads stands for the pixels that have to be filled. A third of 150 * 150 is
    // 7500; the strip shows some 3200 pixels and the square some 5600.
    EXPECT_LT(trimmedPixels, 150 * 150 / 3);
    EXPECT_GT(PartlyRedPixels(trimmed), 50);
    // Other quads may round a pixel the other way.
    const auto near = [](Pixel a, Pixel b) {
      return std::abs(a.r - b.r) <= 1 && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    EXPECT_TRUE(std::ranges::equal(trimmed.pixels, whole.pixels, near));
  }
}

struct BatchedQuad {
  Needs needs;
  float pixels;
  float left = 0;
};

struct BatchCase {
  const char* name;
  std::vector<BatchedQuad> quads;
  // Each batch's needs and number of quads.
  std::vector<std::pair<Needs, int>> batches;
};

// A quad ten pixels square, whatever its area is said to be.
Quad QuadAt(float left) {
  // Corners go from left to right, the bottom pair first: 0 and 1 at y = 0, 2 and 3 at y = 10.
  Quad quad{};
  for (int corner = 0; corner < std::ssize(quad); ++corner) {
    quad[corner].position = {left + 10 * (corner % 2), 10 * (corner / 2)};
  }
  return quad;
}

TEST(Batching, GivesEachBatchTheLeastThatDrawsItsQuads) {
  constexpr Needs Glyph = Needs::Texels | Needs::Blending;
  constexpr Needs Smooth = Glyph | Needs::Coverage;
  constexpr Needs Edge = Needs::Coverage | Needs::Blending;
  // Four small quads add up to a large one, and that is where the limit in the table falls: of six
  // small ones, four join the first batch and the other two start their own.
  constexpr float Small = DrawList::LargeQuad / 4;
  constexpr float Large = DrawList::LargeQuad;
  const BatchCase cases[] = {
      {"alike quads share a batch", {{Glyph, Small}, {Glyph, Large}}, {{Glyph, 2}}},
      {"a small batch grows to draw a small quad", {{Needs::None, Small}, {Smooth, Small}}, {{Smooth, 2}}},
      {"a large batch does not", {{Needs::None, Large}, {Glyph, Small}}, {{Needs::None, 1}, {Glyph, 1}}},
      {"nor does a small one for a large quad", {{Glyph, Small}, {Needs::None, Large}}, {{Glyph, 1}, {Needs::None, 1}}},
      {"a small quad joins a batch that gives a little more", {{Edge, Large}, {Needs::None, Small}}, {{Edge, 2}}},
      {"or more, until such quads add up to a large one",
       {{Smooth, Large},
        {Needs::None, Small, 20},
        {Needs::None, Small, 40},
        {Needs::None, Small, 60},
        {Needs::None, Small, 80},
        {Needs::None, Small, 100},
        {Needs::None, Small, 120}},
       {{Smooth, 5}, {Needs::None, 2}}},
      {"and so does a sharp glyph, which soft edges slow down",
       {{Smooth, Large},
        {Glyph, Small, 20},
        {Glyph, Small, 40},
        {Glyph, Small, 60},
        {Glyph, Small, 80},
        {Glyph, Small, 100},
        {Glyph, Small, 120}},
       {{Smooth, 5}, {Glyph, 2}}},
      {"where a filtered picture joins it at once",
       {{Smooth | Needs::Filtering, Large},
        {Glyph | Needs::Filtering, Small, 20},
        {Glyph | Needs::Filtering, Small, 40},
        {Glyph | Needs::Filtering, Small, 60},
        {Glyph | Needs::Filtering, Small, 80},
        {Glyph | Needs::Filtering, Small, 100},
        {Glyph | Needs::Filtering, Small, 120}},
       {{Smooth | Needs::Filtering, 7}}},
      {"it joins an earlier batch past quads that it does not cover",
       {{Glyph, Small, 0}, {Needs::None, Large, 20}, {Glyph, Small, 40}},
       {{Glyph, 2}, {Needs::None, 1}}},
      {"and not past one that it covers",
       {{Glyph, Small, 0}, {Needs::None, Large, 20}, {Glyph, Small, 25}},
       {{Glyph, 1}, {Needs::None, 1}, {Glyph, 1}}},
  };
  for (const auto& [name, quads, batches] : cases) {
    DrawList list;
    // A null texture stands for the atlas. Quads that give no left edge lie on the same pixels, so
    // their order has to be kept.
    for (const auto& [needs, pixels, left] : quads) list.Add(QuadAt(left), nullptr, needs, pixels);
    std::vector<std::pair<Needs, int>> made;
    for (const Batch& batch : list.batches) made.emplace_back(batch.needs, batch.quadCount);
    EXPECT_EQ(made, batches) << name;
  }
}

TEST(Batching, SealedMovesAQuadDrawnWithMoreThanItNeedsWhereNoQuadBetweenSharesItsPixels) {
  constexpr Needs Glyph = Needs::Texels | Needs::Blending;
  constexpr Needs Smooth = Glyph | Needs::Coverage;
  constexpr float Small = DrawList::LargeQuad / 4;
  constexpr float Large = DrawList::LargeQuad;
  // Squares forty pixels wide, so that what a quad draws is worth moving.
  constexpr float Side = 40;
  // Adding puts the small plain quad into the Smooth batch, as a small quad may join one that
  // gives more. Sealing then looks for a better place: in the first case, at 50 to 90, it is clear
  // of the quad at 100 and moves on; in the second the quad at 70 overlaps it and it stays.
  const BatchCase cases[] = {
      {"a plain quad goes on to a later batch of plain quads",
       {{Smooth, Large, 0}, {Needs::None, Small, 50}, {Glyph, Large, 100}, {Needs::None, Large, 150}},
       {{Smooth, 1}, {Glyph, 1}, {Needs::None, 2}}},
      {"but not past one that draws over it",
       {{Smooth, Large, 0}, {Needs::None, Small, 50}, {Glyph, Large, 70}, {Needs::None, Large, 150}},
       {{Smooth, 2}, {Glyph, 1}, {Needs::None, 1}}},
      // The quad between reaches into the last one's first column of pixels, but not to its middle.
      {"it goes back to an earlier one past a quad that only reaches it",
       {{Needs::None, Large, 0}, {Smooth, Large, 49.7f}, {Needs::None, Small, 89.6f}},
       {{Needs::None, 2}, {Smooth, 1}}},
      {"unless it reads texels, which may come to the atlas only later",
       {{Glyph, Large, 0}, {Smooth, Large, 49.7f}, {Glyph, Small, 89.6f}},
       {{Glyph, 1}, {Smooth, 2}}},
  };
  for (const auto& [name, quads, batches] : cases) {
    DrawList list;
    for (const auto& [needs, pixels, left] : quads) {
      Quad quad{};
      for (int corner = 0; corner < std::ssize(quad); ++corner) {
        // In the third case the quad between ends at 89.7 and the last begins at 89.6, so the
        // strip they share holds no middle of a pixel and the order of the two cannot show.
        quad[corner].position = {left + (corner % 2 == 1 ? Side : 0), corner >= 2 ? Side : 0};
      }
      list.Add(quad, nullptr, needs, pixels);
    }
    list.Seal();
    std::vector<std::pair<Needs, int>> made;
    for (const Batch& batch : list.batches) made.emplace_back(batch.needs, batch.quadCount);
    EXPECT_EQ(made, batches) << name;
    ASSERT_EQ(list.quads.size(), quads.size()) << name;
  }
}

TEST(Batching, KeepsTexturesAndAtlasesApartAndPutsQuadsInTheOrderOfTheirBatches) {
  DrawList list;
  list.Add(QuadAt(0), nullptr, Needs::Texels, 1);
  list.Add(QuadAt(20), std::make_shared<TextureData>(1, 1), Needs::Texels, 1);
  list.Add(QuadAt(40), nullptr, Needs::Texels, 1);
  // Quads after this read from a new atlas, so the last one cannot join the first batch although
  // it needs the same.
  list.RestartAtlas(1024);
  list.Add(QuadAt(60), nullptr, Needs::Texels, 1);
  list.Seal();

  ASSERT_EQ(list.batches.size(), 3);
  EXPECT_EQ(list.batches[0].quadCount, 2);
  EXPECT_EQ(list.batches[2].newAtlasSize, 1024);
  std::vector<float> lefts;
  for (const Quad& quad : list.quads) lefts.push_back(quad[0].position.x);
  EXPECT_EQ(lefts, (std::vector<float>{0, 40, 20, 60}));
}

TEST(Hiding, LeavesOutOnlyWhatALaterOpaqueQuadOrCoverHoldsWhole) {
  // A quad ten pixels square at the left, and a later one over the first thirty pixels.
  struct Case {
    const char* name;
    float left;
    Needs later;
    bool turned = false;
    std::vector<float> drawn;
  };
  constexpr Needs Picture = Needs::Texels | Needs::Blending;
  const Case cases[] = {
      {"an opaque quad hides what it holds", 10, Needs::Texels, false, {0}},
      {"but not what reaches beyond it", 25, Needs::Texels, false, {25, 0}},
      {"nor does one that blends", 10, Picture, false, {10, 0}},
      {"or has soft edges", 10, Needs::Coverage, false, {10, 0}},
      {"or is turned", 10, Needs::Texels, true, {10, 0}},
  };
  for (const auto& [name, left, later, turned, drawn] : cases) {
    DrawList list;
    list.Add(QuadAt(left), nullptr, Picture, 100);
    Quad cover = QuadAt(0);
    for (Vertex& corner : cover) corner.position *= 3.0f;
    // Moving one corner out leaves a shape that is no longer an upright rectangle, so its bounds
    // do not tell what it covers.
    if (turned) cover[3].position.x += 1;
    list.Add(cover, nullptr, later, 900);
    list.Seal();
    std::vector<float> lefts;
    for (const PaintedQuad& quad : list.Painted()) lefts.push_back(quad.bounds.min.x);
    EXPECT_EQ(lefts, drawn) << name;
    EXPECT_EQ(list.quads.size(), drawn.size()) << name;
  }
}

TEST(Hiding, ACoverHidesTheQuadsBeforeItsFirstAndKeepsTheBatchesInOrder) {
  DrawList list;
  list.Add(QuadAt(0), nullptr, Needs::Texels | Needs::Blending, 100);
  list.Add(QuadAt(20), std::make_shared<TextureData>(1, 1), Needs::Texels | Needs::Blending, 100);
  list.Add(QuadAt(40), nullptr, Needs::Texels | Needs::Blending, 100);
  list.Add(QuadAt(60), nullptr, Needs::Texels | Needs::Blending, 100);
  // The second argument is the index of the first quad that the cover leaves alone. Quads 0 and 1
  // lie inside it and go; the one at 40 lies inside too, but as number 2 it comes after the cover
  // and stays.
  list.AddCover({{-1, -1}, {51, 11}}, 2);
  list.Seal();

  std::vector<float> lefts;
  for (const Quad& quad : list.quads) lefts.push_back(quad[0].position.x);
  EXPECT_EQ(lefts, (std::vector<float>{40, 60}));
  ASSERT_EQ(list.batches.size(), 2);
  EXPECT_EQ(list.batches[0].quadCount, 2);
  // The textured batch stays in its place with nothing to draw, so code that walks the batches has
  // to accept a count of zero.
  EXPECT_EQ(list.batches[1].quadCount, 0);
  EXPECT_EQ(list.batches[0].bounds, (Rect{{40, 0}, {70, 10}}));
}

// A quad from the atlas, whose texels are its pixels on an atlas of 200.
PaintedQuad QuadOver(const Rect& bounds) {
  Quad quad{};
  for (int i = 0; i < std::ssize(quad); ++i) {
    quad[i].position = {i % 2 ? bounds.max.x : bounds.min.x, i / 2 ? bounds.max.y : bounds.min.y};
    // Positions divided by the atlas size give texture coordinates, so the quad at 40 reads texels
    // 40 to 50; the patch in the table of redrawn areas relies on that.
    quad[i].uv = quad[i].position / 200.0f;
  }
  return {quad, bounds};
}

PaintedQuad SquareAt(Vec2 corner) {
  return QuadOver({corner, corner + 10.0f});
}

// The same quad, with its corners moved and its texels where they were.
PaintedQuad Shifted(PaintedQuad painted, Vec2 by) {
  for (Vertex& corner : painted.quad) corner.position += by;
  painted.bounds = {painted.bounds.min + by, painted.bounds.max + by};
  return painted;
}

DrawList ListOf(const std::vector<PaintedQuad>& quads, std::vector<Patch> patches = {}) {
  DrawList list;
  for (Patch& patch : patches) list.Add(std::move(patch));
  for (const PaintedQuad& painted : quads) list.Add(painted.quad, nullptr, Needs::Texels, 100);
  list.Seal();
  return list;
}

TEST(RedrawingAFrame, FindsWhereTheNextListDrawsOtherPixels) {
  constexpr FrameSetup Setup{{200, 100}, Black, {Vec2(0), Vec2(200, 100)}};
  const Rect Whole{Vec2(0), Vec2(200, 100)};
  const auto at = [](float x, float y = 0) { return SquareAt({x, y}); };
  const std::vector<PaintedQuad> row = {at(0), at(20), at(40), at(60)};
  // An area is the union of where a quad was and where it is: 20 to 30 and 25 to 35 make 20 to 35.
  // When two change places, drawing one of them again is enough to put the order right. The new
  // texels at 41 to 44 lie inside those that the quad at 40 reads.
  const struct {
    std::string_view name;
    DrawList next;
    std::vector<Rect> changed;
  } cases[] = {
      {"the same quads", ListOf(row), {}},
      {"one moved", ListOf({at(0), at(25), at(40), at(60)}), {{{20, 0}, {35, 10}}}},
      {"one moved by a sliver", ListOf({at(0), Shifted(at(20), Vec2(FrameMemory::Unmoved)), at(40), at(60)}), {}},
      {"one added", ListOf({at(0), at(20), at(30, 50), at(40), at(60)}), {{{30, 50}, {40, 60}}}},
      {"one taken away", ListOf({at(0), at(40), at(60)}), {{{20, 0}, {30, 10}}}},
      {"the last taken away", ListOf({at(0), at(20), at(40)}), {{{60, 0}, {70, 10}}}},
      {"two that change places", ListOf({at(0), at(40), at(20), at(60)}), {{{20, 0}, {30, 10}}}},
      {"new texels that a quad reads", ListOf(row, {{{41, 1}, {3, 3, std::vector<Pixel>(9)}}}), {{{40, 0}, {50, 10}}}},
      {"changes over most of the screen",
       ListOf({at(0), at(20), QuadOver({{0, 5}, {200, 100}}), at(40), at(60)}),
       {Whole}},
  };
  for (const auto& [name, next, changed] : cases) {
    FrameMemory memory;
    // A memory that has seen nothing asks for the whole screen, and the same call stores the list
    // that the next one is compared with.
    EXPECT_THAT(memory.Changes(ListOf(row), Setup, 200), testing::ElementsAre(Whole)) << name;
    EXPECT_EQ(memory.Changes(next, Setup, 200), changed) << name;
  }

  DrawList restarting = ListOf(row);
  restarting.RestartAtlas(512);
  const struct {
    std::string_view name;
    FrameSetup setup;
    // Bound in a braced aggregate, a temporary list lives as long as the array; restarting is a
    // variable since it has to be changed first.
    const DrawList& next;
  } wholes[] = {
      {"another background", {{200, 100}, PureRed, Setup.clip}, ListOf(row)},
      {"another size", {{300, 100}, Black, Setup.clip}, ListOf(row)},
      {"a new atlas", Setup, restarting},
  };
  for (const auto& [name, setup, next] : wholes) {
    FrameMemory memory;
    memory.Changes(ListOf(row), Setup, 200);
    EXPECT_THAT(memory.Changes(next, setup, 200), testing::ElementsAre(Rect{Vec2(0), Vec2(setup.size)})) << name;
  }

  // A quad that creeps is drawn again once it is far enough from where it was drawn, though never far from the last.
  FrameMemory memory;
  memory.Changes(ListOf(row), Setup, 200);
  // One step is within the allowance and two, 1.2 times it, are not, though the second frame moved
  // by one step only: the distance is measured from where the quad was last drawn. The sliver
  // beyond 30 takes in a whole further pixel, hence 31.
  const Vec2 step(0.6f * FrameMemory::Unmoved, 0);
  EXPECT_THAT(memory.Changes(ListOf({at(0), Shifted(at(20), step), at(40), at(60)}), Setup, 200), testing::IsEmpty());
  EXPECT_EQ(memory.Changes(ListOf({at(0), Shifted(at(20), 2.0f * step), at(40), at(60)}), Setup, 200),
            (std::vector<Rect>{{{20, 0}, {31, 10}}}));
}

TEST(RedrawingAFrame, KnowsATextureByItsPictureAndKeepsToAFewAreas) {
  constexpr FrameSetup Setup{{200, 100}, Black, {Vec2(0), Vec2(200, 100)}};
  std::vector<Texture> textures;
  for (int i = 0; i < 9; ++i) textures.push_back(std::make_shared<TextureData>(10, 10));
  // Nine squares in a row, of a texture each or all from the atlas, the first `risen` of them raised by `rise`.
  const auto row = [&](bool ownTextures, float rise, int risen) {
    DrawList drawn;
    for (int i = 0; i < 9; ++i) {
      drawn.Add(SquareAt({20.0f * i, i < risen ? rise : 0}).quad, ownTextures ? textures[i] : nullptr, Needs::Texels,
                100);
    }
    drawn.Seal();
    return drawn;
  };
  FrameMemory memory;
  memory.Changes(row(true, 0, 0), Setup, 200);
  // The list is the same down to the texture it points to, so only this mark tells that the
  // picture in it is new.
  textures[0]->Repainted();
  EXPECT_EQ(memory.Changes(row(true, 0, 0), Setup, 200), (std::vector<Rect>{{{0, 0}, {10, 10}}}));

  // Apart, they are drawn again in as many areas as the memory keeps, which hold where they were and are.
  const std::vector<Rect> areas = memory.Changes(row(true, 30, 9), Setup, 200);
  EXPECT_EQ(areas.size(), FrameMemory::MostAreas);
  for (int i = 0; i < 9; ++i) {
    for (const float bottom : {0, 30}) {
      const Rect square{{20.0f * i, bottom}, {20.0f * i + 10, bottom + 10}};
      // Joining an area with a square it already holds leaves it unchanged, which is how
      // containment is tested here.
      EXPECT_TRUE(std::ranges::any_of(areas, [&](const Rect& area) { return area.Joined(square) == area; })) << i;
    }
  }
  EXPECT_TRUE(std::ranges::none_of(areas, [](const Rect& area) { return area.max.y > 40; }));

  // From one batch, two areas would take four draw calls, twice as many as the list allows.
  memory.Changes(row(false, 0, 0), Setup, 200);
  EXPECT_EQ(memory.Changes(row(false, 30, 2), Setup, 200).size(), 1);
}

// Two screens of the same size, one of which draws each frame over its last.
class Redrawing : public Drawing {
 protected:
  Redrawing() {
    wholeLayer.Anchor(BottomLeft, {0, 0}).SetSize({0, 0}).SetScale(1 / whole.GetEngine().scene.ScaleFactor());
  }

  // A ground, a box that moves, away from one that it hid, a glow over it, one box that goes, one that comes and text
  // that changes.
  static Node Stage(const Node& layer, float shift, bool later) {
    const Node stage = layer.NewChild("Stage");
    const auto box = [&](Vec2 min, Vec2 max, Color color) {
      return stage.NewChild("Box").SetImage(nullptr, color).SetPosition((min + max) / 2.0f).SetSize(max - min);
    };
    box({0, 0}, {200, 200}, Color::Grey(0.3f));
    box({45, 25}, {55, 35}, PureGreen);
    box(Vec2(20 + shift, 20), Vec2(60 + shift, 60), PureRed).SetRotation(later ? 10 : 0);
    box({40, 40}, {90, 90}, White.WithAlpha(0.4f)).SetShadow({PureBlue, 10, {0, 0}, true});
    box({140, 20}, {180, 60}, PureGreen).SetActive(!later);
    box({140, 140}, {180, 180}, PureBlue).SetActive(later);
    Label::New("Count", stage, 300, White).SetText(later ? "123" : "12").SetPosition({100, 150});
    return stage;
  }

  Harness whole{{.screenSize = {200, 200}, .pictures = true}};
  Node wholeLayer = whole.Root().NewChild("Layer");
};

TEST_F(Redrawing, AFrameDrawnOverTheLastComesOutAsIfDrawnWhole) {
  const Node earlier = Stage(layer, 0, false);
  // This first picture is what the next one is drawn over; without it both screens would be drawn
  // whole and the comparison would show nothing.
  Picture();
  earlier.Destroy();
  Stage(layer, 100.5f, true);
  Stage(wholeLayer, 100.5f, true);

  const Bitmap redrawn = Picture();
  const Bitmap drawn = whole.Picture();
  ASSERT_EQ(redrawn.pixels.size(), drawn.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < drawn.pixels.size(); ++i) differing += redrawn.pixels[i] != drawn.pixels[i];
  EXPECT_EQ(differing, 0);
  EXPECT_THAT(redrawn.At(140, 40), Is(PureRed)) << "the box, moved";
  EXPECT_THAT(redrawn.At(25, 25), Is(Color::Grey(0.3f))) << "where it was";
  EXPECT_THAT(redrawn.At(50, 30), Is(PureGreen)) << "what it hid";
}

// Text is packed into the atlas in a frame that changes no pixel, and shown in a later one.
TEST_F(Redrawing, TheAtlasHasWhatAFrameThatDrawsNothingAgainAddedToIt) {
  const struct {
    std::string_view name;
    std::string text;
    // Where the text is first, and whether an opaque box lies over it then.
    Vec2 first;
    bool covered;
  } cases[] = {
      {"just beyond the edge", "AB", {100, 240}, false},
      {"under an opaque box", "CD", {100, 100}, true},
  };
  const auto stage = [](const Node& layer) {
    const Node stage = layer.NewChild("Stage");
    stage.NewChild("Ground").SetImage(nullptr, Color::Grey(0.3f)).SetPosition({100, 100}).SetSize({200, 200});
    return stage;
  };
  const auto text = [](const Node& stage, const std::string& text) {
    return Label::New("Text", stage, 60, White).SetText(text).SetPosition({100, 100});
  };
  for (const auto& [name, written, first, covered] : cases) {
    const Node redrawn = stage(layer);
    // What is packed first lies beside the white texel that plain quads read, and new texels there would be new to
    // them too.
    const Node padding = text(redrawn, "XYZ");
    Picture();
    padding.Destroy();
    // Made before the cover, so that a label added to it later still lies beneath the cover in
    // tree order.
    const Node under = redrawn.NewChild("Under");
    const Node cover =
        redrawn.NewChild("Cover").SetImage(nullptr, PureBlue).SetPosition({100, 100}).SetSize(Vec2(covered ? 190 : 0));
    Picture();
    const Node label = text(under, written).SetPosition(first);
    // The label is off the screen or covered, so no pixel changes, yet its glyphs come into the
    // atlas here. The next frame only moves it and takes the cover away, and would lack the glyphs
    // if this one had not passed them on.
    Picture();
    label.SetPosition({100, 100});
    cover.Destroy();
    const Bitmap shown = Picture();

    const Node drawn = stage(wholeLayer);
    text(drawn, written);
    const Bitmap whole = this->whole.Picture();
    EXPECT_EQ(PixelsOff(shown, whole), 0) << name;
    // Guards against two pictures that agree because neither shows the text.
    EXPECT_GT(std::ranges::count(whole.pixels, Pixel::Of(White)), 100) << name;
    redrawn.Destroy();
    drawn.Destroy();
  }
}

TEST_F(Drawing, APartOfTheScreenIsCapturedInPlace) {
  Box({0, 0}, {200, 200}, White).SetTexture(graphics.NewTexture(Quarters()));
  Frame();
  // The result keeps the size and coordinates of the screen, so (95, 30) is the same pixel in
  // both. The area is widened to whole pixels, from 90 rather than 90.5, and the rest stays clear.
  const Bitmap part = graphics.Read(graphics.CaptureScreenPart({{90.5f, 20}, {120, 40}}));
  EXPECT_EQ(part.width, 200);
  EXPECT_THAT(part.At(95, 30), Is(PureRed));
  EXPECT_THAT(part.At(110, 30), Is(PureGreen));
  EXPECT_THAT(part.At(90, 30), Is(PureRed)) << "a pixel partly inside";
  for (const glm::ivec2 outside : {glm::ivec2(89, 30), {130, 30}, {95, 19}, {95, 41}, {150, 150}}) {
    EXPECT_THAT(part.At(outside.x, outside.y), Is(Transparent)) << outside.x << "," << outside.y;
  }
}

// At depth 0 the camera sees from -1 to 1 on both axes.
class Drawing3D : public Drawing {
 protected:
  // Half of 90 degrees at a distance of 1 gives a half width of 1, or 50 pixels a unit in the
  // target of 100. At depth 1 the distance is 2 and a unit takes 25 pixels.
  Drawing3D() { scene.camera = {.position = {0, 0, -1}, .fieldOfView = 90}; }

  Bitmap View() {
    graphics.Render(scene, target);
    return graphics.Read(target);
  }

  Scene3D scene;
  Texture target = graphics.NewRenderTexture(100, 100);
};

TEST_F(Drawing3D, AQuadShowsItsPartOfATextureWhereTheCameraSaysItIs) {
  // A scale of one half shows half the texture's width on a quad, and an offset of one half picks
  // the right one. The grey tints what is read, hence the shaded colours.
  const Material leftHalf{Color::Grey(0.5f), graphics.NewTexture(Quarters()), {0.5f, 1}};
  Material rightHalf = leftHalf;
  rightHalf.textureOffset = {0.5f, 0};
  // Raised by 0.5, the unit quads fill the upper half of the view side by side, pixels 50 to 100
  // in y; (50, 49) is just below them.
  const Object3D holder = scene.Root().NewChild("Holder").SetPosition({0, 0.5f, 0});
  holder.NewPart(Primitive::Quad, leftHalf).SetPosition({-0.5f, 0, 0});
  const Object3D right = holder.NewPart(Primitive::Quad, rightHalf).SetPosition({0.5f, 0, 0});

  const Bitmap view = View();
  EXPECT_THAT(view.At(25, 60), Is(PureRed.Shaded(0.5f)));
  EXPECT_THAT(view.At(25, 90), Is(PureBlue.Shaded(0.5f)));
  EXPECT_THAT(view.At(75, 60), Is(PureGreen.Shaded(0.5f)));
  EXPECT_THAT(view.At(50, 49), Is(Transparent));
  EXPECT_LT(Length(scene.camera.WorldToScreen(right.ToWorld({0, 0, 0}), {100, 100}) - Vec2(75, 75)), 0.01f);

  holder.Destroy();
  // The child went with its holder, and a call on it comes back as something that tests false
  // instead of failing.
  EXPECT_FALSE(right.SetScale(2));
  EXPECT_THAT(View().At(75, 60), Is(Transparent));
}

TEST_F(Drawing3D, AViewShownOnScreenIsDrawnOnlyWhereItHasSomething) {
  const Object3D cube = scene.Root().NewPart(Primitive::Cube, {PureRed}).SetScale(Vec3(0.5f)).SetPosition({0.5f, 0, 1});
  graphics.Render(scene, target);
  // Shown at 100 by 100 pixels, so a texel of the view is a pixel of the screen. The cube's near
  // face, at x = 0.25 to 0.75 and 1.75 away, reaches from about column 57 to 71.
  Box({0, 0}, {100, 100}, White).SetTexture(target);
  const Bitmap picture = Picture();
  EXPECT_THAT(picture.At(60, 50), Is(PureRed));
  EXPECT_THAT(picture.At(40, 50), Is(Black));
  // In texels, with one to spare.
  EXPECT_GT(target->content.min.x, 40);
  EXPECT_LT(target->content.max.y, 80);

  cube.SetPosition({0, 0, -2});
  graphics.Render(scene, target);
  EXPECT_EQ(Ink(Picture()), 0);
  // With a part behind the camera the content is given as the whole view, though nothing shows.
  EXPECT_EQ(target->content.Size(), Vec2(100, 100)) << "behind the camera";
  cube.Destroy();
  graphics.Render(scene, target);
  EXPECT_EQ(Ink(Picture()), 0);
}

TEST_F(Drawing3D, AViewDrawnAgainKeepsNothingOfTheLastOne) {
  const Object3D cube = scene.Root().NewPart(Primitive::Cube, {PureRed}).SetScale(Vec3(0.3f)).SetPosition({0.5f, 0, 1});
  View();
  for (const Vec3 position : {Vec3(-0.5f, 0, 1), Vec3(-0.5f, 0.5f, 1)}) {
    cube.SetPosition(position);
    View();
  }

  const Texture fresh = graphics.NewRenderTexture(100, 100);
  graphics.Render(scene, fresh);
  // The fresh target has held one view only, so leftovers in the old one would show as a
  // difference.
  EXPECT_EQ(View(), graphics.Read(fresh));
}

TEST_F(Drawing3D, AQuadHasOneSideAndTurnsAboutZThenXThenY) {
  // At rest the quad faces the camera, towards negative z. Looking up at y = -1 it lies below the
  // camera and shows its face, at y = 1 its back. In the last case the turn about z spins it in
  // its own plane, x tips it up and y turns it about the vertical, so it still looks up.
  const struct {
    const char* what;
    Vec3 rotation;
    Vec3 position;
    bool seen;
  } cases[] = {
      {"facing the camera", {0, 0, 0}, {0, 0, 1}, true},
      {"from behind", {0, 180, 0}, {0, 0, 1}, false},
      {"looking up, from above", {90, 0, 0}, {0, -1, 1}, true},
      {"looking up, from below", {90, 0, 0}, {0, 1, 1}, false},
      {"looking right, from the right", {0, -90, 0}, {-1, 0, 1}, true},
      {"still looking up after turns about z and y", {90, 90, 90}, {0, -1, 1}, true},
  };
  const Object3D quad = scene.Root().NewPart(Primitive::Quad, {});
  for (const auto& [what, rotation, position, seen] : cases) {
    quad.SetRotation(rotation).SetPosition(position);
    const glm::ivec2 center = scene.camera.WorldToScreen(position, {100, 100});
    EXPECT_THAT(View().At(center.x, center.y), Is(seen ? White : Transparent)) << what;
  }
}

TEST_F(Drawing3D, ACubeIsClosedOnEverySideAndHidesWhatIsInIt) {
  const Object3D cube = scene.Root().NewPart(Primitive::Cube, {PureGreen}).SetPosition({0, 0, 1});
  // The inner cube turns with the outer and lies just beneath its faces. Red would show through a
  // side that is missing, or if depth were not compared.
  cube.NewPart(Primitive::Cube, {PureRed}).SetScale(0.99f);
  for (const Vec3 rotation : {Vec3(0), {90, 0, 0}, {-90, 0, 0}, {0, 90, 0}, {0, -90, 0}, {0, 180, 0}}) {
    cube.SetRotation(rotation);
    EXPECT_THAT(View().At(50, 50), Is(PureGreen));
  }
}

}  // namespace
}  // namespace korvane
