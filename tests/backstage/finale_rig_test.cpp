/*
 * Renders the rig into a texture and compares pixels with the flat screen picture it stands in
 * for. A test tilts or breaks the rig, takes a picture and counts the pixels in a rectangle that
 * fail a condition; the body colour and clear pixels serve as signs of something left uncovered.
 */
#include "backstage/finale_rig.h"

#include <gtest/gtest.h>

#include "backstage/finale_textures.h"
#include "base/palette.h"
#include "support/harness.h"

namespace korvane {
namespace {

constexpr Pixel Nothing{};
const Pixel BareBody = Pixel::Of(Color::Hex(0x1E1634));

// A rig over a screen on which no pixel looks like its neighbours.
struct FinaleRigTest : testing::Test {
  static constexpr int Width = 400;
  static constexpr int Height = 300;
  static constexpr Rect BoardBounds{{40, 90}, {168, 218}};
  static constexpr Rect GiantBounds{{86, 136}, {122, 172}};

  Bitmap Picture() {
    graphics.Render(rig.GetScene(), target);
    return graphics.Read(target);
  }

  // The pixels of `area` for which `wrong(pixel, x, y)` holds.
  static int Count(const Bitmap& picture, Rect area, const std::function<bool(Pixel, int, int)>& wrong) {
    int count = 0;
    for (int y = area.min.y; y < area.max.y; ++y) {
      for (int x = area.min.x; x < area.max.x; ++x) count += wrong(picture.At(x, y), x, y);
    }
    return count;
  }

  // Blue is left out, as the screen has it at 1 throughout. A neighbour differs by at least a
  // sixth in red or green, some 42 levels, so a tolerance of 8 still catches a shift by one pixel.
  int Altered(const Bitmap& picture, Rect area) const {
    return Count(picture, area, [&](Pixel pixel, int x, int y) {
      const Pixel flat = screen.At(x, y);
      return std::abs(pixel.r - flat.r) > 8 || std::abs(pixel.g - flat.g) > 8 || pixel.a != 255;
    });
  }

  Harness harness{{.pictures = true}};
  Graphics& graphics = harness.GetEngine().graphics;
  Bitmap screen = Bitmap::Painted(Width, Height, [](int x, int y) { return Color{x % 5 / 4.0f, y % 7 / 6.0f, 1}; });
  Texture target = graphics.NewRenderTexture(Width, Height);
  FinaleRig rig{PaintFinaleTextures(graphics), graphics.NewTexture(screen), BoardBounds, GiantBounds};
};

TEST_F(FinaleRigTest, CoversTheFlatPictureExactlyBeforeItTilts) {
  const glm::ivec2 belly = GiantBounds.Center();
  EXPECT_EQ(Picture().At(belly.x, belly.y), Pixel::Of(Red));
  // The giant differs from the flat picture, so it is taken away before the board is compared.
  rig.Giant().SetActive(false);
  EXPECT_EQ(Altered(Picture(), BoardBounds), 0);
}

TEST_F(FinaleRigTest, StandsUpAgainWithItsFrameWholeAroundALinedHole) {
  rig.Tilt(1);
  rig.BreakOpen();
  rig.SweepRubble();
  rig.ShrinkIntoWorld();
  rig.Tilt(0);

  const Bitmap picture = Picture();
  const Rect hole = BoardBounds.Grown(-BoardBounds.Size().x / 4);
  // Equal counts mean that no altered pixel lies outside the hole, which is the board drawn in by
  // 128 / 4 = 32 pixels on each side.
  EXPECT_EQ(Altered(picture, BoardBounds), Altered(picture, hole));
  EXPECT_EQ(Count(picture, hole, [](Pixel pixel, int, int) { return pixel == Nothing || pixel == BareBody; }), 0);
  EXPECT_NEAR(rig.HoleTopIn({Width, Height}).x, hole.Center().x, 0.1f);
  EXPECT_NEAR(rig.HoleTopIn({Width, Height}).y, hole.max.y, 0.1f);
}

TEST_F(FinaleRigTest, ShowsNoBareSideWhileItTilts) {
  for (const float share : {0.0f, 0.3f, 0.6f, 1.0f}) {
    rig.Tilt(share);
    const int bare = Count(Picture(), {{}, {Width, Height}}, [](Pixel pixel, int, int) { return pixel == BareBody; });
    EXPECT_LT(bare, 40) << "at " << share;  // the body may peep through a seam
  }
}

}  // namespace
}  // namespace korvane
