/*
 * Paints the finale's three pictures in memory and turns them into textures. Each picture is first
 * computed pixel by pixel, with y counting upward; the landscape and the machinery then get small
 * rectangles stamped over them. The random choices come from fixed seeds, so they repeat from run
 * to run as long as the order of the draws is kept.
 */
#include "backstage/finale_textures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/palette.h"
#include "base/rng.h"
#include "engine/graphics.h"

namespace korvane {
namespace {

// Nothing is clipped here: callers must choose rectangles that lie wholly within the bitmap.
void Fill(Bitmap& bitmap, glm::ivec2 corner, glm::ivec2 size, Pixel pixel) {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.At(corner.x + x, corner.y + y) = pixel;
  }
}

constexpr std::uint64_t FlowerSeed = 5;
constexpr int FlowerCount = 70;
constexpr std::array FlowerColors{Color::Hex(0xFF78AA), Color::Hex(0xFFE650), White};
constexpr Color LowSky = Color::Hex(0xC8EBFF);
constexpr Color HighSky = Color::Hex(0x5AAAFF);
constexpr Color Sun = Color::Hex(0xFFE25A);
constexpr Color FarHill = Color::Hex(0x82CD73);
constexpr Color NearHill = Color::Hex(0x52B056);
constexpr Vec2 SunCenter{182, 196};
constexpr float SunRadius = 24;
constexpr float SunGlare = 20;

struct Cloud {
  Vec2 center;
  float radius;

  // Dividing the height by 0.6 flattens the circle: a radius of 20 reaches 20 sideways but only 12
  // up or down.
  bool Covers(Vec2 point) const { return Length((point - center) / Vec2(1, 0.6f)) < radius; }
};
constexpr Cloud Clouds[] = {{{60, 206}, 26}, {{84, 214}, 22}, {{110, 204}, 20}, {{210, 150}, 18}, {{232, 156}, 16}};

// The first match wins, so the tests run from front to back: near hill, far hill, clouds, sun,
// sky.
Color Landscape(int x, int y) {
  const Vec2 point(x, y);
  if (point.y < 92 + 12 * std::sin(0.045f * point.x + 1.3f)) return NearHill;
  if (point.y < 120 + 16 * std::sin(0.03f * point.x)) return FarHill;
  if (std::ranges::any_of(Clouds, [=](const Cloud& cloud) { return cloud.Covers(point); })) return White;

  const float beyondSun = Length(point - SunCenter) - SunRadius;
  if (beyondSun < 0) return Sun;
  const Color sky = Lerp(LowSky, HighSky, Clamp01((point.y - 110) / 146));
  // At the sun's rim the colour is half sun and half sky; 10 pixels out it is three quarters sky,
  // and from 20 on the glare is gone.
  return Lerp(Sun, sky, 0.5f + 0.5f * Clamp01(beyondSun / SunGlare));
}

constexpr std::uint64_t LampSeed = 7;
constexpr int LampCount = 19;
constexpr int RivetCount = 10;
constexpr std::array LampColors{Color::Hex(0x5AFF78), Color::Hex(0xFF463C), Color::Hex(0xFFC428), Color::Hex(0x50BEFF)};
constexpr Color Casing = Color::Hex(0x282040);
constexpr Color Seam = Color::Hex(0x140E22);
constexpr Color Wire = Color::Hex(0x782230);

struct Tube {
  int firstRow;
  int lastRow;
  int shinyRow;
  Color color;
  Color shine;
};
constexpr Tube Tubes[] = {{12, 25, 23, Copper, Color::Hex(0xE2A06E)}, {66, 75, 74, Steel2, Color::Hex(0xBEC2D6)}};

Color Machinery(int x, int y) {
  if (y < 4 || y >= 92) return MetalLight;
  for (const Tube& tube : Tubes) {
    if (y < tube.firstRow || y > tube.lastRow) continue;
    // Two dark columns every 64 pixels, at 8 and 9, then 72 and 73, divide the tubes into
    // sections.
    if (x % 64 == 8 || x % 64 == 9) return Seam;
    return y == tube.shinyRow ? tube.shine : tube.color;
  }
  // The wire is about 5 pixels thick and swings between rows 49 and 59, which keeps it above the
  // lamps in rows 34 to 43.
  return std::abs(y - 54 - 5 * std::sin(0.05f * x)) < 2.5f ? Wire : Casing;
}

Pixel Dimmed(Pixel lamp) {
  for (std::uint8_t* channel : {&lamp.r, &lamp.g, &lamp.b}) *channel /= 4;
  return lamp;
}

}  // namespace

Bitmap WorldTexture() {
  Bitmap world = Bitmap::Painted(256, 256, Landscape);
  Rng rng(FlowerSeed);
  for (int i = 0; i < FlowerCount; ++i) {
    // The near hill is at least about 80 pixels high at every x, so flowers kept below that height
    // grow on it.
    const glm::ivec2 flower{2 + rng.Next(252), 4 + rng.Next(76)};
    Fill(world, flower - 1, {3, 3}, Pixel::Of(rng.Pick(FlowerColors)));
  }
  return world;
}

Bitmap MachineEdge() {
  Bitmap edge = Bitmap::Painted(512, 96, Machinery);
  Rng rng(LampSeed);
  for (int i = 0; i < LampCount; ++i) {
    const Pixel lamp = Pixel::Of(rng.Pick(LampColors));
    // The last lamp, i = 18, covers columns 482 to 491 of 512; more lamps or a wider step must
    // still fit.
    Fill(edge, {14 + 26 * i, 34}, {10, 10}, rng.Chance(0.6) ? lamp : Dimmed(lamp));
  }
  for (int i = 0; i < RivetCount; ++i) Fill(edge, {30 + 48 * i, 84}, {6, 6}, Pixel::Of(Seam));
  return edge;
}

Bitmap ZizovFaceTexture() {
  return Bitmap::Painted(128, 128, [](int x, int y) {
    const auto squaredDistance = [=](int toX, int toY) { return (x - toX) * (x - toX) + (y - toY) * (y - toY); };
    const bool eye = squaredDistance(42, 76) < 90 || squaredDistance(86, 76) < 90;
    // A ring between 18 and 24 pixels from its centre, cut off above row 49 to leave an upturned
    // arc. At (64, 22) the squared distance is 484, between 324 and 576, so that pixel is dark.
    const bool smile = y < 50 && squaredDistance(64, 44) > 18 * 18 && squaredDistance(64, 44) < 24 * 24;
    return eye || smile ? Color::Hex(0x281E3C) : Red;
  });
}

FinaleTextures PaintFinaleTextures(Graphics& graphics) {
  // If one of these calls throws, nothing is returned, so the caller does not get a partly filled
  // set.
  return {
      .machine = graphics.NewTexture(MachineEdge()),
      .landscape = graphics.NewTexture(WorldTexture()),
      .face = graphics.NewTexture(ZizovFaceTexture()),
  };
}

}  // namespace korvane
