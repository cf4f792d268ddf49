/*
 * Builds a 3D copy of the flat board and changes it step by step as the caller asks. Pixel sizes
 * become world units, so that the untilted slab, cube and camera match the picture. The order
 * matters: BreakOpen swaps the intact front for a frame, the little world and the rubble;
 * ShrinkIntoWorld needs that world, and WorldLife needs the arm that ShrinkIntoWorld makes. Tilt
 * sets the camera's resting place, on which Shake relies.
 */
#include "backstage/finale_rig.h"

#include <glm/common.hpp>

#include <array>

#include "backstage/captives.h"
#include "backstage/finale_textures.h"
#include "base/palette.h"
#include "base/rng.h"

namespace korvane {
namespace {

// From this distance the field of view takes in exactly ViewHeight units of the slab's front.
constexpr float FieldOfView = 30;
constexpr float ViewHeight = 10;
// Half the view height over the tangent of half the angle: 5 / tan 15° = 18.660254. It must be
// worked out again if either constant changes.
constexpr float CameraDistance = 18.660254f;
constexpr float CloseUp = 0.62f;
constexpr float TiltMax = 90;
// Keeps a picture off the surface that it covers, so that the two do not flicker through each other.
constexpr float Clearance = 0.003f;

constexpr Color BodyColor = Color::Hex(0x1E1634);
// What is left of the board once its middle half has gone.
constexpr Rect FrameParts[] = {
    {{0, 0}, {1, 0.25f}}, {{0, 0.75f}, {1, 1}}, {{0, 0.25f}, {0.25f, 0.75f}}, {{0.75f, 0.25f}, {1, 0.75f}}};

constexpr std::uint64_t WorldSeed = 3;
constexpr int RubbleCount = 44;
constexpr std::array RubbleColors{BodyColor, MetalMid, Copper, Steel2, Red, Orange, Yellow, Green};
constexpr float Gravity = 14;

Material Plain(Color color) {
  return {.color = color, .texture = nullptr};
}

Material Painted(const Texture& picture) {
  return {.texture = picture};
}

Object3D Cube(const Object3D& parent, Color color, Vec3 at, Vec3 size) {
  return parent.NewPart(Primitive::Cube, Plain(color)).SetPosition(at).SetScale(size);
}

Object3D Quad(const Object3D& parent, const Material& material, Vec3 at, Vec2 size) {
  return parent.NewPart(Primitive::Quad, material).SetPosition(at).SetScale({size, 1});
}

}  // namespace

// Members are initialised in the order of their declaration, which must keep shot before screen
// and screen before inShot, as each is computed from the one before.
FinaleRig::FinaleRig(const FinaleTextures& textures, Texture picture, Rect board, Rect giantBounds)
    : shot(std::move(picture)),
      machine(Painted(textures.machine)),
      landscape(Painted(textures.landscape)),
      screen(shot->width, shot->height),
      inShot{board.min / screen, board.max / screen} {
  // One scale serves both axes: on a screen 1080 high, a board of 956 pixels becomes about 8.85
  // units.
  const float unitsPerPixel = ViewHeight / screen.y;
  size = board.Size() * unitsPerPixel;
  thickness = 0.26f * size.x;
  // His face is nearer than the board, so a slightly smaller cube looks as large as he was.
  giantSize = 0.92f * giantBounds.Size().x * unitsPerPixel;
  // The slab's front is at z = 0 and the camera on the negative side, so half a cube forward rests
  // his back on the board.
  onSlab = {(giantBounds.Center() - board.Center()) * unitsPerPixel, -giantSize / 2};

  slab = scene.Root().NewChild("Slab").SetPosition({(board.Center() - screen / 2.0f) * unitsPerPixel, 0});
  whole = slab.NewChild("Whole");
  Frame(whole, {{0, 0}, {1, 1}});
  Walls(size, 1, machine, Plain(MetalMid));

  giant = scene.Root().NewChild("Zizov3D").SetPosition(Seat());
  Cube(giant, Red, {}, Vec3(giantSize));
  Quad(giant, Painted(textures.face), {0, 0, -giantSize / 2 - Clearance}, Vec2(giantSize));

  scene.camera.fieldOfView = FieldOfView;
  Tilt(0);
}

Vec2 FinaleRig::HoleTopIn(Vec2 view) const {
  return scene.camera.WorldToScreen(slab.ToWorld({0, size.y / 4, 0}), view);
}

void FinaleRig::Tilt(float share) {
  const Vec3 facing{0, 0, -CameraDistance};
  // Lying flat, the slab reaches down from its pivot by its thickness, so the camera drops by half
  // of that to face the middle of the edge.
  const Vec3 atEdge = slab.Position() - Vec3(0, thickness / 2, CloseUp * CameraDistance);
  slab.SetRotation({TiltMax * share, 0, 0});
  scene.camera.position = cameraRest = glm::mix(facing, atEdge, share);
}

Vec3 FinaleRig::Seat() const {
  return slab.ToWorld(onSlab);
}

void FinaleRig::BreakOpen() {
  // The outer walls hang on the slab itself, not on this node, so they stay around the new frame.
  whole.Destroy();
  for (const Rect& part : FrameParts) Frame(slab, part);
  Walls(size / 2.0f, -1, machine, machine);
  // World and rubble draw from one generator in turn, so another draw in BuildWorld changes the
  // rubble too.
  Rng rng(WorldSeed);
  BuildWorld(rng);
  ScatterRubble(rng);
}

void FinaleRig::Shake(Vec3 offset) {
  // Added to the resting place, not to the current one, so shakes do not pile up and a zero offset
  // ends them.
  scene.camera.position = cameraRest + offset;
}

void FinaleRig::DropRubble(float delta) {
  for (auto& [cube, velocity, spin] : rubble) {
    velocity.y -= Gravity * delta;
    cube.SetPosition(cube.Position() + velocity * delta).SetRotation(cube.Rotation() + spin * delta);
  }
}

void FinaleRig::SweepRubble() {
  for (const Rubble& piece : rubble) piece.cube.Destroy();
  rubble.clear();
}

float FinaleRig::ShrinkIntoWorld() {
  // At the returned scale he is two captives high. Centred half a captive above their centres, he
  // has his feet level with theirs.
  giant.SetActive(false).MoveInto(world).SetPosition({0, Ground() + Little() / 2, -0.75f * thickness}).SetRotation({});
  // The node is the shoulder, and the cube lies half its length beyond it, so turning the node
  // swings the arm from its end.
  arm = giant.NewChild("Arm").SetPosition(Vec3(0.5f, 0.1f, 0) * giantSize);
  Cube(arm, Red, Vec3(0.3f, 0, 0) * giantSize, Vec3(0.6f, 0.16f, 0.16f) * giantSize);
  return 2 * Little() / giantSize;
}

void FinaleRig::WorldLife(float time) const {
  for (int i = 0; i < std::ssize(hoppers); ++i) {
    // The offset by index keeps the captives out of step. Each place is worked out from home, so
    // nothing drifts.
    const float beat = 2.4f * time + 0.73f * i;
    const Vec3 hop{2 * std::sin(0.37f * beat), 1.6f * std::abs(std::sin(beat)), 0};
    hoppers[i].cube.SetPosition(hoppers[i].home + hop * Little());
  }
  arm.SetRotation({0, 0, 45 + 35 * std::sin(9 * time)});
}

void FinaleRig::Frame(const Object3D& parent, Rect part) const {
  // If the board spans 0.2 to 0.8 of the shot's width, the left strip, 0 to 0.25, shows 0.15 of it
  // from 0.2 on.
  const Material picture{.texture = shot,
                         .textureScale = part.Size() * inShot.Size(),
                         .textureOffset = inShot.min + part.min * inShot.Size()};
  const Vec2 center = (part.Center() - 0.5f) * size;
  Quad(parent, picture, {center, 0}, part.Size() * size);
  Cube(parent, BodyColor, {center, thickness / 2 + Clearance}, {part.Size() * size, thickness});
}

void FinaleRig::Walls(Vec2 opening, float facing, const Material& level, const Material& upright) const {
  // Outer walls are moved outward and inner ones into the hole, so both lie just clear of the
  // body.
  const Vec2 reach = opening / 2.0f + facing * Clearance;
  for (const float side : {-1, 1}) {
    const float turn = 90 * side * facing;
    Quad(slab, level, {0, side * reach.y, thickness / 2}, {opening.x, thickness}).SetRotation({turn, 0, 0});
    Quad(slab, upright, {side * reach.x, 0, thickness / 2}, {thickness, opening.y}).SetRotation({0, -turn, 0});
  }
}

void FinaleRig::BuildWorld(Rng& rng) {
  world = slab.NewChild("World").SetPosition({0, 0, thickness - 0.01f});
  Quad(world, landscape, {}, size / 2.0f);
  // Homes keep within 0.13 of the board's width from the middle. A hop sways 0.08 and half a cube
  // adds 0.02, so 0.23 stays inside the hole's 0.25.
  const float meadow = size.x / 2 - 6 * Little();
  for (int i = 0; i < Captives::Count; ++i) {
    const Vec3 home{rng.Range(-0.5f, 0.5f) * meadow, Ground(), -thickness * rng.Range(0.15f, 0.6f)};
    hoppers.push_back({Cube(world, Palette[i % Palette.size()], home, Vec3(Little())), home});
  }
}

void FinaleRig::ScatterRubble(Rng& rng) {
  for (int i = 0; i < RubbleCount; ++i) {
    const Vec3 inHole{rng.Range(-0.25f, 0.25f) * size.x, rng.Range(-0.25f, 0.25f) * size.y, rng.Range(0, thickness)};
    const Vec3 rotation{rng.Range(0, 360), rng.Range(0, 360), 0};
    const Vec3 chunk(rng.Range(0.08f, 0.3f));
    // The pieces belong to the scene's root, not to the slab, so they fall straight down while it
    // lies tilted.
    rubble.push_back({
        .cube = Cube(scene.Root(), rng.Pick(RubbleColors), slab.ToWorld(inHole), chunk).SetRotation(rotation),
        .velocity = {rng.Range(-1.6f, 1.6f), rng.Range(-2.5f, 0.8f), rng.Range(-1.6f, 1.6f)},
        .spin = {rng.Range(-400, 400), rng.Range(-400, 400), 0},
    });
  }
}

// The size of a captive in the little world.
float FinaleRig::Little() const {
  return 0.04f * size.x;
}

// The height at which he stands there.
float FinaleRig::Ground() const {
  // The hole's lower edge is at -size.y / 4, so a captive's underside is 0.9 of its size above it.
  return 1.4f * Little() - size.y / 4;
}

}  // namespace korvane
