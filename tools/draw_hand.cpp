// Draws the tutorials' pointing hand, a white glove with a dark outline, into the PNG file named on the command line.
// The build runs this and embeds the picture.

#include <glm/geometric.hpp>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/geometry.h"
#include "base/palette.h"

namespace korvane {
namespace {

// Points are canvas units from the bottom-left corner of the hand's rectangle. Every shape is a signed distance:
// negative inside, positive outside.
constexpr Vec2 Size{170, 221};
constexpr float PixelsPerUnit = 2;
constexpr Vec2 Fingertip = Vec2(0.41f, 0.95f) * Size;

constexpr float OutlineWidth = 5;
constexpr Color Ink = Color::Hex(0x1B1038);
constexpr Color GloveShade = Color::Hex(0xC9C3E6);

// A line with round ends, whose radius runs from one value to another.
struct Stroke {
  Vec2 from;
  Vec2 to;
  float fromRadius;
  float toRadius;

  float Distance(Vec2 p) const {
    const Vec2 along = to - from;
    const float t = Clamp01(glm::dot(p - from, along) / glm::dot(along, along));
    return Length(p - Lerp(from, to, t)) - Lerp(fromRadius, toRadius, t);
  }
};

constexpr Stroke Fingers[] = {
    {{Fingertip.x, Fingertip.y - 14}, {Fingertip.x, 100}, 14, 15.5f},  // the one that points
    {{98, 135}, {98, 100}, 14, 14},
    {{124, 127}, {123, 95}, 13, 14},
    {{147.5f, 116}, {145, 86}, 12, 13.5f},
};
constexpr Stroke Thumb{{23, 111}, {66, 62}, 13, 19};
constexpr Stroke Creases[] = {
    {{87, 146}, {86, 116}, 2.6f, 1.4f},  // between the fingers
    {{113, 138}, {112, 112}, 2.6f, 1.4f}, {{138, 128}, {137, 106}, 2.6f, 1.4f},
    {{52, 110}, {52.5f, 90}, 2.6f, 1.4f},  // behind the thumb
    {{87, 87}, {91, 62}, 2.2f, 1.4f},      // the seams on the back
    {{106, 88}, {106, 61}, 2.2f, 1.4f},   {{125, 86}, {121, 62}, 2.2f, 1.4f},
};

float RoundedBox(Vec2 p, Vec2 center, Vec2 halfSize, float radius) {
  const Vec2 beyond = glm::abs(p - center) - halfSize + radius;
  return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// The union of two shapes, with a fillet of about that size where they meet.
float Blend(float a, float b, float fillet) {
  const float overlap = std::max(fillet - std::abs(a - b), 0.0f) / fillet;
  return std::min(a, b) - overlap * overlap * fillet / 4;
}

float Glove(Vec2 p) {
  float hand = RoundedBox(p, {106.5f, 77}, {52, 45}, 40);
  for (const Stroke& finger : Fingers) hand = Blend(hand, finger.Distance(p), 1.5f);
  return Blend(hand, Thumb.Distance(p), 4);
}

float Cuff(Vec2 p) {
  return RoundedBox(p, {104, 23}, {41, 12}, 8);
}

// Lays `paint` over `below` wherever the distance is negative, with an edge one pixel soft.
Color Fill(Color below, Color paint, float distance) {
  return Lerp(below, paint, Clamp01(0.5f - distance * PixelsPerUnit));
}

// An outlined shape, lit from the upper left.
Color Solid(Color below, float (*shape)(Vec2), Vec2 p, Color lit, Color shaded) {
  const float shade = SmoothStep(Clamp01((shape(p + Vec2(6, -4)) + 4) / 8));
  return Fill(Fill(below, Ink, shape(p) - OutlineWidth), Lerp(lit, shaded, shade), shape(p));
}

Color Paint(Vec2 p) {
  // Even where it is transparent the picture is ink, so that filtering brings no pale fringe to the outline.
  Color color = Solid(Ink.WithAlpha(0), Glove, p, White, GloveShade);
  for (const Stroke& crease : Creases) color = Fill(color, Ink, crease.Distance(p));
  return Solid(color, Cuff, p, Gold, Orange);
}

bool WriteHand(const char* path) {
  constexpr int Width = Size.x * PixelsPerUnit;
  constexpr int Height = Size.y * PixelsPerUnit;
  constexpr int Channels = 4;
  std::vector<std::uint8_t> bytes;
  for (int y = Height - 1; y >= 0; --y) {
    for (int x = 0; x < Width; ++x) {
      const auto [r, g, b, a] = Paint((Vec2(x, y) + 0.5f) / PixelsPerUnit);
      for (const float channel : {r, g, b, a}) bytes.push_back(RoundToEven(channel * 255));
    }
  }
  return stbi_write_png(path, Width, Height, Channels, bytes.data(), Width * Channels) != 0;
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  if (argc == 2 && korvane::WriteHand(argv[1])) return 0;
  std::fputs("usage: draw_hand <writable PNG file>\n", stderr);
  return 1;
}
