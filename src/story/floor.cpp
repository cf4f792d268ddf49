/*
 * Drops him through the bottom of the board. BreakThrough must come first, while he still has a
 * cell: it notes the column and keeps his node until BreakFloorRoutine shows the drop, draws the
 * hole and sets off the shards and FallOut. FallOut lands him near the bottom of the screen, lets
 * him speak, and then hands him to the inspection or makes him due again. Halt removes only the
 * drawing of the hole; the board's holeX stays as it is.
 */
#include "story/floor.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "play/play_state.h"
#include "services/stats.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr int FrameShards = 6;
// Above the bottom of the screen.
constexpr float LandingHeight = 230;
constexpr float BounceHeight = 0.4f * Cell;
constexpr float TumbleDegrees = 160;

// The hole shows the backdrop, which runs between these two from the bottom of the screen to its top.
constexpr Color BackdropBottom = Color::Hex(0x120A2A);
constexpr Color BackdropTop = Color::Hex(0x34166E);
constexpr Vec2 HoleSize{106, 30};
constexpr float HoleY = -13;

// What is left of the frame on either side of the hole, measured from the hole's centre.
struct Splinter {
  const char* name;
  Vec2 size;
  Vec2 at;
  Vec2 pivot;
  float degrees;
};

// The two that hang are held by their outer ends at the edges of the hole, 53 being half its width
// of 106.
constexpr Splinter Splinters[] = {
    {"Tooth", {26, 26}, {-49, -2}, Middle, 45},         {"Tooth", {16, 16}, {-37, 6}, Middle, 45},
    {"Hang", {63.8f, 13}, {-53, -13}, MiddleLeft, -38}, {"Tooth", {26, 26}, {49, -2}, Middle, 45},
    {"Tooth", {16, 16}, {37, 6}, Middle, 45},           {"Hang", {46.4f, 13}, {53, -13}, MiddleRight, 55},
};

Node BorderBit(std::string name, const Node& parent, Vec2 size) {
  const Node bit = NewRect(std::move(name), parent, BorderBlack, size);
  NewRect("Glint", bit, BorderGlint, {size.x - 4, 3}).SetAnchor(TopCenter);
  return bit;
}

}  // namespace

void Floor::BreakThrough(LineTable lines) {
  // Read before LiftOffBoard, which clears his cell.
  state.board.holeX = state.BlockyCell()->x;
  faller = zizov.life.LiftOffBoard().SetName(ZizovFx);
  fallLines = lines;
  stats.Event("blocky_floor");
}

Routine Floor::BreakFloorRoutine() {
  // Emptying faller makes the fall play once; a further call finds no node and ends.
  const Node me = std::exchange(faller, {}).BringToFront();
  if (!me) co_return;
  const Vec2 top = me.Position();
  const Vec2 bottom = CellPos({state.board.holeX, 0});
  co_await Tween(0.35f, [&](float t) { me.SetPosition(Lerp(top, bottom, t * t)); });

  MakeHole();
  screens.shake.Bump({0, -2500});
  sfx.Play(Sound::Clear);
  sfx.Buzz(Vibration::Heavy);
  for (int i = 0; i < FrameShards; ++i) routines.Start(FrameShard());
  routines.Start(FallOut(me));
}

Routine Floor::FallOut(Node me) {
  const Vec2 from = zizov.effects.LetFall(me).Position();
  const Vec2 land(from.x, LandingHeight);
  co_await Tween(0.45f, [&](float t) { me.SetPosition(Lerp(from, land, t * t)).SetRotation(TumbleDegrees * t); });

  sfx.Play(Sound::Place);
  screens.shake.Bump({0, -600});
  // The sine is 0 at both ends and 1 halfway, so he hops 0.4 of a cell and comes down on the same
  // spot, while the turn of 160 degrees unwinds to none.
  co_await Tween(0.3f, [&](float t) {
    me.SetPosition(land + Vec2(0, BounceHeight * std::sin(Pi * t))).SetRotation(TumbleDegrees * (1 - t));
  });

  zizov.speech.Speak(fallLines, Urgency::Important, zizov.effects.BoardPoint(me));
  co_await Tween(1.4f, [&](float) { Breathe(me, 0.05f, clock.Time()); });
  // The inspection takes the block over, so this branch ends without making him due.
  if (!zizov.BackstageFound()) {
    co_await inspection.Inspect(me);
    co_return;
  }
  co_await zizov.effects.Vanish(me, 0);
  // No sooner, or there would be two of him.
  state.blockyDue = true;
}

Routine Floor::FrameShard() {
  const Node shard = BorderBit(ZizovFx, screens.board, {jitter.Range(26, 48), jitter.Range(11, 17)});
  shard.SetAnchor(BottomLeft);
  const Vec2 from(CellPos({state.board.holeX, 0}).x + jitter.Range(-0.45f, 0.45f) * Cell, -10);
  // The shards are children of the board, so the bottom of the screen is needed in the board's own
  // coordinates.
  const float screenBottom = screens.root.BoundsIn(screens.board).min.y;
  const Vec2 to(from.x + jitter.Range(-140, 140), screenBottom + jitter.Range(130, 180));
  const float spin = jitter.Range(-500, 500);
  co_await Tween(0.55f, [&](float t) {
    shard.SetPosition({Lerp(from.x, to.x, t), Lerp(from.y, to.y, t * t)}).SetRotation(spin * t);
  });
  shard.SetRotation(jitter.Range(-25, 25));
}

void Floor::MakeHole() {
  const Vec2 cell = CellPos({state.board.holeX, 0});
  const Rect screen = screens.root.WorldBounds();
  // How far up the screen the hole lies, from 0 to 1. At a quarter of the height its colour is a
  // quarter of the way from the bottom colour to the top one, which lets it pass for the backdrop.
  const float height = Clamp01((zizov.effects.World(cell).y - screen.min.y) / screen.Size().y);

  // A hole drawn earlier would otherwise stay on the board along with the new one.
  holeView.Destroy();
  holeView = NewRect("Hole", screens.board, Lerp(BackdropBottom, BackdropTop, height), HoleSize);
  holeView.Anchor(BottomLeft, {cell.x, HoleY});
  for (const Splinter& splinter : Splinters) {
    const Node bit = BorderBit(splinter.name, holeView, splinter.size);
    bit.SetPivot(splinter.pivot).SetPosition(splinter.at).SetRotation(splinter.degrees);
  }
}

void Floor::Halt() {
  holeView.Destroy();
}

}  // namespace korvane
