/*
 * Plans where the pieces of a machine wall lie, by drawing them one by one from a generator seeded
 * for that wall. LayOutWall asks one Planner for each kind in turn, and all share its Rng, so an
 * added or moved draw changes what is drawn after it. Positions come from ranges that depend on
 * the face size, so another size gives another picture.
 */
#include "backstage/wall_layout.h"

#include <array>
#include <cstdint>
#include <span>

#include "backstage/face_geometry.h"
#include "base/palette.h"
#include "base/rng.h"

namespace korvane {
namespace {

constexpr std::uint64_t SideSeed = 11;
constexpr std::uint64_t BackSeed = 23;
constexpr std::array CableColors{Color::Hex(0x782230), Color::Hex(0x1C1A28), Color::Hex(0x284078)};
constexpr std::array FrontCableColors{Color::Hex(0x963C28), Color::Hex(0x242034)};
constexpr std::array PipeColors{Copper, Brass, Steel2};
constexpr std::array BulbColors{Color::Hex(0xFF463C), Color::Hex(0x5AFF78), Color::Hex(0xFFC43C), Color::Hex(0x50BEFF)};
// For each phone's width of the face. With fewer, the long cables of a wide window fall apart into dots.
constexpr int CableSamples = 200;
// More than half the widest cable, 36 / 2 = 18, so an end at a side or the top lies out of sight.
constexpr float CableOverhang = 30;
constexpr float BulbPitch = 40;

Vec2 Bezier(const std::array<Vec2, 4>& p, float t) {
  const float u = 1 - t;
  return u * u * u * p[0] + 3 * t * u * u * p[1] + 3 * t * t * u * p[2] + t * t * t * p[3];
}

// Draws one piece after another. The order of the draws decides the picture; a braced list fixes it where the
// arguments of a call would not.
class Planner {
 public:
  Planner(std::uint64_t seed, Vec2 faceSize) : rng(seed), face(faceSize) {}

  WallLayout::Plate Plate() {
    const Vec2 size = Between({180, 140}, {460, 420});
    // Widths start at 180, so even at x = -80 a plate shows at least 100 of itself, as it does at
    // the right edge.
    const Vec2 corner = Between({-80, FloorY}, face - 100.0f);
    return {{corner, corner + size}, Lerp(MetalDark, MetalMid, rng.Range(0.2f, 0.9f))};
  }

  WallLayout::Cable Cable(std::span<const Color> colors) {
    const Color color = rng.Pick(colors);
    const Vec2 start = Edge();
    const Vec2 end = Edge();
    const std::array curve{start, Between({0, FloorY}, face), Between({0, FloorY}, face), end};
    WallLayout::Cable cable{color, rng.Range(20, 36), {start}};
    // A face three times as wide as the reference takes 600 samples; a narrow one still takes 200.
    const int samples = CableSamples * std::max(1, RoundToEven(face.x / ReferenceSize.x));
    for (int i = 1; i <= samples; ++i) {
      const Vec2 point = Bezier(curve, static_cast<float>(i) / samples);
      // Keeps the discs at least 0.4 widths apart: with a width of 30, a sample nearer than 12 to
      // the last kept point is skipped.
      if (Length(point - cable.points.back()) >= 0.4f * cable.width) cable.points.push_back(point);
    }
    return cable;
  }

  WallLayout::Pipe Pipe() {
    return {rng.Pick(PipeColors),
            rng.Range(26, 48),
            Between({0, 145}, face - Vec2(0, 60)),
            {PipeRun(), PipeRun()},
            rng.Next(2) == 0};
  }

  WallLayout::LightPanel LightPanel() {
    // The largest panel, 5 columns by 3 rows, measures 230 by 150, so the margin of 300 keeps it
    // inside the right and top edges.
    const Vec2 corner = Between({60, 165}, face - 300.0f);
    const int columns = 3 + rng.Next(3);
    const int rows = 2 + rng.Next(2);
    WallLayout::LightPanel panel{{corner, corner + BulbPitch * Vec2(columns, rows) + 30.0f}, {}};
    for (int column = 0; column < columns; ++column) {
      for (int row = 0; row < rows; ++row) {
        // 35 is a border of 15 plus half a pitch, which centres the bulbs in the panel.
        const Vec2 at = corner + 35.0f + BulbPitch * Vec2(column, row);
        // The period must stay above 0, since the wall divides by it.
        panel.bulbs.push_back({at, rng.Pick(BulbColors), rng.Range(0.4f, 2), rng.Range(0, 3)});
      }
    }
    return panel;
  }

  WallLayout::Gauge Gauge() { return {Between({80, 225}, face - Vec2(80, 160)), rng.Range(80, 120), rng.Range(0, 10)}; }

  WallLayout::Wheel Wheel() {
    return {Between({100, 265}, face - Vec2(100, 200)), rng.Range(120, 200), rng.Range(-80, 80)};
  }

  WallLayout::Lever Lever() { return {Between({60, 185}, face - Vec2(60, 260)), rng.Range(90, 150), rng.Range(0, 10)}; }

 private:
  Vec2 Between(Vec2 low, Vec2 high) { return {rng.Range(low.x, high.x), rng.Range(low.y, high.y)}; }

  // Where a cable leaves the face: on the left, on the right, at the top or into the floor.
  Vec2 Edge() {
    const int side = rng.Next(4);
    if (side < 2) return {side == 0 ? -CableOverhang : face.x + CableOverhang, rng.Range(FloorY, face.y)};
    return {rng.Range(0, face.x), side == 2 ? face.y + CableOverhang : FloorY};
  }

  float PipeRun() {
    // Drawn on its own, since a product does not fix which factor is drawn first. A share of -0.5
    // and a reach of 400 give a run of -200.
    const float share = rng.Range(-1, 1);
    return share * rng.Range(200, 700);
  }

  Rng rng;
  Vec2 face;
};

}  // namespace

WallLayout LayOutWall(Wall wall, Vec2 faceSize) {
  Planner plan(wall == Wall::Side ? SideSeed : BackSeed, faceSize);
  WallLayout layout;
  for (int i = 0; i < 16; ++i) layout.plates.push_back(plan.Plate());
  for (int i = 0; i < 5; ++i) layout.cables.push_back(plan.Cable(CableColors));
  for (int i = 0; i < 9; ++i) layout.pipes.push_back(plan.Pipe());
  for (int i = 0; i < 6; ++i) layout.panels.push_back(plan.LightPanel());
  for (int i = 0; i < 4; ++i) layout.gauges.push_back(plan.Gauge());
  for (int i = 0; i < 4; ++i) layout.wheels.push_back(plan.Wheel());
  for (int i = 0; i < 5; ++i) layout.levers.push_back(plan.Lever());
  if (wall == Wall::Side) {
    for (int i = 0; i < 3; ++i) layout.frontCables.push_back(plan.Cable(FrontCableColors));
  }
  return layout;
}

}  // namespace korvane
