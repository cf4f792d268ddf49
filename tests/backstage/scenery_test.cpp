/*
 * Checks the parts of the backstage scenery that can be worked out without a rendered scene: wall
 * layouts, painted textures, the encoded snapshot and the place of a speech box. The layout tests
 * try several face sizes or compare two walls, while the texture tests read single pixels whose
 * colours tell whether a feature is in place and upright.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "backstage/face_geometry.h"
#include "backstage/figures.h"
#include "backstage/finale_textures.h"
#include "backstage/front_snapshot.h"
#include "backstage/wall_layout.h"
#include "base/palette.h"

namespace korvane {
namespace {

TEST(WallLayout, CablesRunFromEdgeToEdgeWithoutLongGaps) {
  for (const Vec2 face : {ReferenceSize, Vec2(1080, 2600), Vec2(4000, 2250)}) {
    const Rect wall{{0, FloorY}, face};
    for (const Wall which : {Wall::Side, Wall::Back}) {
      for (const WallLayout::Cable& cable : LayOutWall(which, face).cables) {
        // Both ends must lie outside the wall shrunk by the cable's width, so within that width of
        // an edge or beyond it.
        EXPECT_FALSE(wall.Grown(-cable.width).Contains(cable.points.front()));
        EXPECT_FALSE(wall.Grown(-cable.width).Contains(cable.points.back()));
        // Neighbouring points stay 0.4 to 1.6 widths apart; for a width of 10 that is from 4 up to
        // just under 16.
        for (std::size_t i = 1; i < cable.points.size(); ++i) {
          const float gap = Length(cable.points[i] - cable.points[i - 1]);
          ASSERT_GE(gap, 0.4f * cable.width);
          ASSERT_LT(gap, 1.6f * cable.width) << "on a face " << face.x << " wide";
        }
      }
    }
  }
}

TEST(WallLayout, TheTwoWallsDiffer) {
  const WallLayout side = LayOutWall(Wall::Side, ReferenceSize);
  const WallLayout back = LayOutWall(Wall::Back, ReferenceSize);
  EXPECT_NE(side.plates.front().area, back.plates.front().area);
  EXPECT_EQ(side.frontCables.size(), 3u);
  EXPECT_TRUE(back.frontCables.empty());
}

TEST(FinaleTextures, AreTheSameEveryTime) {
  for (const auto paint : {WorldTexture, MachineEdge, ZizovFaceTexture}) EXPECT_TRUE(paint() == paint());
}

TEST(FinaleTextures, HaveTheirFeaturesTheRightWayUp) {
  const Bitmap world = WorldTexture();
  const Bitmap edge = MachineEdge();
  const Bitmap face = ZizovFaceTexture();
  const struct {
    const char* feature;
    Pixel pixel;
    std::uint32_t rgb;
  } cases[] = {
      {"top of the sky", world.At(0, 255), 0x5BAAFF},
      {"sun", world.At(182, 196), 0xFFE25A},
      {"cloud", world.At(60, 191), 0xFFFFFF},
      {"far hill", world.At(0, 119), 0x82CD73},
      {"near hill", world.At(0, 0), 0x52B056},
      {"rim", edge.At(8, 92), 0x605880},
      {"shine of the copper", edge.At(0, 23), 0xE2A06E},
      {"seam", edge.At(73, 70), 0x140E22},
      {"crest of the wire", edge.At(31, 60), 0x782230},
      {"last rivet", edge.At(467, 89), 0x140E22},
      {"past the last lamp", edge.At(492, 34), 0x282040},
      {"eye", face.At(86, 76), 0x281E3C},
      {"smile", face.At(64, 23), 0x281E3C},
      {"no ring above it", face.At(64, 65), 0xFF4D6D},
  };
  for (const auto& [feature, pixel, rgb] : cases) EXPECT_EQ(pixel, Pixel::Of(Color::Hex(rgb))) << feature;
  // Columns 491 and 492 differ, which pins the end of the last lamp to the pixel.
  EXPECT_NE(edge.At(491, 34), edge.At(492, 34));
}

TEST(FrontSnapshot, NeedsAHoleColumnOfTheBoardBeforeTheFirstBar) {
  for (const int holeX : {-1, 0, 7}) {
    const auto snapshot = FrontSnapshot::Decode(FrontSnapshot{holeX, "1|40|2"}.Encode());
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->holeX, holeX);
    EXPECT_EQ(snapshot->run, "1|40|2");
  }
  // Beside malformed texts these hold columns just out of range, 8 and -2, and one too large for
  // an int; -1 is still accepted above.
  for (const char* text : {"", "5", "|1|40", "x|1|40", "8|1|40", "-2|1|40", "99999999999|1|40"}) {
    EXPECT_FALSE(FrontSnapshot::Decode(text)) << text;
  }
}

TEST(SpeechBox, StaysOnItsFace) {
  // A box 900 wide centred at 470 begins at 20, and one at 610 ends at 1060, so 20 stay free on
  // either side of 1080; between those limits x follows the given point.
  EXPECT_EQ(SpeechBoxCenter({30, 163}, 90, 900, 1080), Vec2(470, 311));
  EXPECT_EQ(SpeechBoxCenter({500, 163}, 90, 900, 1080).x, 500);
  EXPECT_EQ(SpeechBoxCenter({1022, 163}, 90, 900, 1080).x, 610);
}

}  // namespace
}  // namespace korvane
