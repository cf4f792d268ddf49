/*
 * Builds the pieces of a WallLayout as nodes on a face, from the plates to the floor, with later
 * pieces lying over earlier ones. Each piece that moves leaves a closure in `motions`, and Animate
 * runs them all once a frame. The closures hold copies of their nodes and numbers and never the
 * wall itself, so they outlive the layout and still work in a copy of the wall. Running lights and
 * wheels add up `delta`; the other motions follow from `time` alone.
 */
#include "backstage/machine_wall.h"

#include <glm/common.hpp>

#include "backstage/face_geometry.h"
#include "backstage/face_pieces.h"
#include "engine/noise.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr Color BeadColor{1, 0.95f, 0.6f, 0.9f};
constexpr Color PanelGlass = Color::Hex(0x100C1C);
constexpr Color DialColor = Color::Hex(0xE8E2D2);
constexpr Color NeedleColor = Color::Hex(0xC82828);
constexpr Color WheelColor = Color::Hex(0xB02C2C);
constexpr Color WheelHubColor = Color::Hex(0x781E1E);
constexpr Color KnobColor = Color::Hex(0x1E1E24);
constexpr Color GroundColor = Color::Hex(0x161026);
constexpr float BeadPitch = 36;
constexpr float BeadSpeed = 70;
constexpr int WheelTeeth = 28;

Color Lighter(Color color, float share) {
  return Lerp(color, White, share);
}

Color Darker(Color color, float share) {
  return Lerp(color, Black, share);
}

// The box around an upright or level line, `reach` wider on each side.
Rect Along(Vec2 from, Vec2 to, Vec2 reach) {
  return {glm::min(from, to) - reach, glm::max(from, to) + reach};
}

// A bar that points straight up from `foot`, and turns about it.
Node Stick(const Node& face, std::string name, Color color, Vec2 foot, Vec2 size) {
  return Box(face, std::move(name), color, foot, size).SetPivot(BottomCenter);
}

}  // namespace

MachineWall::MachineWall(const Kit& kit, Node face, const WallLayout& layout) : kit(kit), face(std::move(face)) {
  for (const auto& plate : layout.plates) Plate(plate);
  for (const auto& cable : layout.cables) Cable(cable);
  for (const auto& pipe : layout.pipes) Pipe(pipe);
  for (const auto& panel : layout.panels) LightPanel(panel);
  for (const auto& gauge : layout.gauges) Gauge(gauge);
  for (const auto& wheel : layout.wheels) Wheel(wheel);
  for (const auto& lever : layout.levers) Lever(lever);
  for (const auto& cable : layout.frontCables) Cable(cable);
  Floor();
}

void MachineWall::Animate(float time, float delta) {
  for (auto& motion : motions) motion(time, delta);
}

void MachineWall::Plate(const WallLayout::Plate& plate) {
  CutBox(face, "Plate", plate.color, plate.area);
  const Rect rivets = plate.area.Grown(-20);
  for (const Vec2 corner : {BottomLeft, BottomRight, TopLeft, TopRight}) {
    CutDot(MetalLight, rivets.min + corner * rivets.Size(), 12);
  }
}

void MachineWall::Cable(const WallLayout::Cable& cable) {
  for (const Vec2 point : cable.points) CutDot(cable.color, point, cable.width);
  const Vec2 towardLight = Vec2(-0.15f, 0.15f) * cable.width;
  // A second pass, since the overlapping discs would cover highlights drawn along with them.
  for (const Vec2 point : cable.points) CutDot(Lighter(cable.color, 0.35f), point + towardLight, 0.3f * cable.width);
}

void MachineWall::Pipe(const WallLayout::Pipe& pipe) {
  const Vec2 elbow = pipe.start + Vec2(pipe.run.x, 0);
  const Vec2 end = pipe.start + pipe.run;
  const float radius = pipe.thickness / 2;
  const Rect level = Along(pipe.start, elbow, {0, radius});
  const Rect upright = Along(elbow, end, {radius, 0});
  const Color rim = Darker(pipe.color, 0.45f);
  const Color shine = Lighter(pipe.color, 0.35f);
  const Vec2 above{0, 0.45f * radius};
  const Vec2 beside{-0.45f * radius, 0};

  // Both rims come before both bodies, or the rim of the upright run would cut across the level
  // one at the elbow.
  for (const Rect& run : {level, upright}) CutBox(face, "PipeRim", rim, run.Grown(4));
  for (const Rect& run : {level, upright}) CutBox(face, "Pipe", pipe.color, run);
  CutBox(face, "Shine", shine, Along(pipe.start + above, elbow + above, {0, 0.15f * radius}));
  CutBox(face, "Shine", shine, Along(elbow + beside, end + beside, {0.15f * radius, 0}));
  for (const Vec2 joint : {pipe.start, elbow, end}) {
    CutBox(face, "Flange", rim, Rect::Centered(joint, Vec2(pipe.thickness + 16)));
  }
  if (pipe.lit) PipeLight(pipe);
}

// The beads shift by one pitch and jump back, which looks like an endless run from the elbow to the pipe's start.
void MachineWall::PipeLight(const WallLayout::Pipe& pipe) {
  const Node light = Holder(face, "Light");
  const float left = pipe.start.x + std::min(pipe.run.x, 0.0f);
  // A run of 100 gets beads at 12, 48 and 84; one of 24 or less gets none.
  for (float along = 12; along < std::abs(pipe.run.x) - 12; along += BeadPitch) {
    const Vec2 corner{left + along, pipe.start.y - 4};
    CutBox(light, "Bead", BeadColor, {corner, corner + Vec2(14, 8)});
  }
  const float direction = pipe.run.x > 0 ? -1 : 1;
  motions.push_back([=, shift = 0.0f](float, float delta) mutable {
    shift = std::fmod(shift + BeadSpeed * delta, BeadPitch);
    // The shift goes from 0 to 36, so the beads move up to 18 to either side of where they were
    // built.
    light.SetPosition({direction * (shift - BeadPitch / 2), 0});
  });
}

void MachineWall::LightPanel(const WallLayout::LightPanel& panel) {
  CutBox(face, "PanelRim", MetalLight, panel.area.Grown(5));
  CutBox(face, "Panel", PanelGlass, panel.area);
  for (const WallLayout::Bulb& bulb : panel.bulbs) {
    const Node glass = Dot(kit, face, Black, bulb.at, 24);
    motions.push_back([=](float time, float) {
      // Lit for the first half of each period: with period 2 and phase 0.5 the bulb is on from
      // second 1 to second 2.
      const bool on = Fraction(time / bulb.period + bulb.phase) < 0.5f;
      glass.SetColor(on ? bulb.color : Darker(bulb.color, 0.8f));
    });
  }
}

void MachineWall::Gauge(const WallLayout::Gauge& gauge) {
  Dot(kit, face, MetalLight, gauge.at, gauge.diameter + 14);
  Dot(kit, face, DialColor, gauge.at, gauge.diameter);
  const Node needle = Stick(face, "Needle", NeedleColor, gauge.at, {5, 0.42f * gauge.diameter});
  Dot(kit, face, MetalDark, gauge.at, 14);
  motions.push_back([=](float time, float) {
    const float t = time + gauge.phase;
    // The sine takes about 9 seconds to swing 60 degrees to both sides and back, and the faster
    // noise makes the needle tremble.
    needle.SetRotation(60 * std::sin(0.7f * t) + 12 * (PerlinNoise(6 * t, gauge.phase) - 0.5f));
  });
}

void MachineWall::Wheel(const WallLayout::Wheel& wheel) {
  const Node axle = Holder(face, "Wheel", wheel.at);
  for (int tooth = 0; tooth < WheelTeeth; ++tooth) {
    // The teeth sit pi / 28, or 0.11 diameters, apart and are 0.16 wide, so they overlap into a
    // closed rim.
    Dot(kit, axle, WheelColor, Heading(360.0f * tooth / WheelTeeth) * wheel.diameter / 2.0f, 0.16f * wheel.diameter);
  }
  for (const float angle : {0, 60, 120}) {
    NewRect("Spoke", axle, WheelColor, Vec2(1, 0.07f) * wheel.diameter).SetRotation(angle);
  }
  Dot(kit, axle, WheelHubColor, {}, 0.22f * wheel.diameter);
  motions.push_back([=](float time, float delta) {
    // The factor runs from 0.4 to 1.6, so the wheel speeds up and slows down but never turns back:
    // a speed of 50 varies between 20 and 80.
    axle.SetRotation(std::fmod(axle.Rotation() + delta * wheel.speed * (1 + 0.6f * std::sin(time)), 360.0f));
  });
}

void MachineWall::Lever(const WallLayout::Lever& lever) {
  const Node stick = Stick(face, "Lever", Steel2, lever.at, {14, lever.length});
  kit.NewDisc("Knob", stick, KnobColor, 38).SetAnchor(TopCenter);
  // Drawn after the stick, to cover the foot about which it turns.
  Box(face, "LeverBase", MetalLight, lever.at - Vec2(40, 18), {80, 30});
  motions.push_back([=](float time, float) {
    // Three times the sine, cut off at 1, throws the lever over quickly and rests it at 32 degrees
    // on one side or the other for about four fifths of the time.
    stick.SetRotation(32 * std::clamp(3 * std::sin(0.9f * time + lever.phase), -1.0f, 1.0f));
  });
}

void MachineWall::Floor() {
  constexpr float EdgeHeight = 6;
  const float width = face.Size().x;
  // The floor comes last, so that it hides what reaches below FloorY.
  Box(face, "Ground", GroundColor, {}, {width, FloorY});
  Box(face, "Edge", MetalLight, {0, FloorY - EdgeHeight}, {width, EdgeHeight});
  for (float x = 30; x < width; x += 90) Dot(kit, face, MetalMid, {x, 81}, 14);
}

void MachineWall::CutBox(const Node& parent, std::string name, Color color, Rect area) const {
  // On a face 1000 wide a box from 950 to 1200 ends at 1000, and one from 1020 to 1200 turns
  // inside out and is dropped. Heights are left alone.
  area.min.x = std::max(area.min.x, 0.0f);
  area.max.x = std::min(area.max.x, face.Size().x);
  if (area.min.x < area.max.x) Box(parent, std::move(name), color, area.min, area.Size());
}

void MachineWall::CutDot(Color color, Vec2 center, float diameter) const {
  // A disc is not cut: one that crosses the edge stays whole, and only one wholly beside the face
  // is left out.
  if (center.x > -diameter / 2 && center.x < face.Size().x + diameter / 2) Dot(kit, face, color, center, diameter);
}

}  // namespace korvane
