/*
 * Builds the back face, chains a captive to each two by two block of cells, and moves the freed
 * ones to the benches. The list is filled in BuildBack and keeps its size until Clear, so indices
 * stay valid and FreeCaptive can hold a reference across its waits, provided that nothing clears
 * the list meanwhile. The number of sleepers is also the number of the next seat. FreeCaptive and
 * FreeNow share Release and Seat and must leave the same final state.
 */
#include "backstage/captives.h"

#include "audio/sfx.h"
#include "backstage/backstage.h"
#include "backstage/face_geometry.h"
#include "backstage/face_pieces.h"
#include "base/rng.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "ui/kit.h"

namespace korvane {
namespace {

// The top of the lower bench, and from there to the top of the upper one.
constexpr float BenchY = 261;
constexpr float BenchGap = 120;
constexpr float BenchThickness = 18;
constexpr int SeatsPerBench = 8;

constexpr Color BackColor = Color::Hex(0x2C2254);
constexpr Color LinkColor = Color::Hex(0x9692AA);
constexpr int LinksPerChain = 5;
constexpr float Gravity = 1400;

Color ChainedTint(Color hue) {
  return Lerp(hue, Drained, 0.6f);
}

Color FreedTint(Color hue) {
  return Lerp(hue, Drained, 0.25f);
}

// Once he is free Animate no longer touches his sparks, so they can go. The empty list turns all
// four limbs back to 0 degrees.
void Release(Captive& captive) {
  captive.free = true;
  for (const Captive::Feed& feed : captive.feeds) feed.spark.Destroy();
  captive.body.SetRotation(0);
  TurnLimbs(captive, {});
}

}  // namespace

Node Captives::BuildBack() {
  // A rebuilt back starts with nobody asleep, so seats are given out from the first again.
  Clear();
  face = backstage.faces.NewFace(Wall::Back);
  builtFor = face.Size();
  Benches();
  const Grid<Node> lights = BackGrid();
  // Columns must stay the outer loop: the place in the list has to match the index in NewCaptive
  // and the stored bits.
  for (int column = 0; column < PerSide; ++column) {
    for (int row = 0; row < PerSide; ++row) captives.push_back(NewCaptive(column, row, lights));
  }
  routines.Start(EveryFrame(face, [this](float) {
    for (const Captive& captive : captives) Animate(captive, clock.Time());
  }));
  return face;
}

std::optional<int> Captives::ChainedAt(Vec2 point) const {
  for (int index = 0; index < std::ssize(captives); ++index) {
    if (!captives[index].free && captives[index].body.Contains(point)) return index;
  }
  return std::nullopt;
}

Routine Captives::FreeCaptive(int index) {
  Captive& captive = captives[index];
  const Node body = captive.body;
  Release(captive);
  for (const Node& link : captive.links) routines.Start(Fling(link));
  for (const Captive::Feed& feed : captive.feeds) routines.Start(Darken(feed.light));
  sfx.Play(Sound::Clear);

  co_await Tween(0.5f, [&](float t) {
    Tint(captive, Lerp(ChainedTint(captive.hue), FreedTint(captive.hue), t));
    body.SetScale(1 + 0.12f * std::sin(Pi * t));
  });

  const Vec2 from = body.BringToFront().Position();
  const Vec2 seat = NextSeat(captive);
  // A whole turn either way ends upright. The direction alternates from one sleeper to the next.
  const float turn = sleepers % 2 == 0 ? 360 : -360;
  co_await Tween(0.8f, [=](float t) { body.SetPosition(Leap(from, seat, 140, t)).SetRotation(turn * t); });
  sfx.Play(Sound::Place);
  Seat(captive);
}

void Captives::FreeNow(int index) {
  Captive& captive = captives[index];
  Release(captive);
  for (const Node& link : captive.links) link.Destroy();
  // The colours here are those at which the fades of FreeCaptive end.
  for (const Captive::Feed& feed : captive.feeds) feed.light.SetColor(CellOff);
  Tint(captive, FreedTint(captive.hue));
  Seat(captive);
}

void Captives::Clear() {
  captives.clear();
  sleepers = 0;
}

void Captives::Benches() const {
  const float width = face.Size().x;
  // The legs run from the floor to the top of the upper bench, so one pair carries both.
  for (const float x : {60.0f, width - 80})
    Box(face, "BenchLeg", MetalMid, {x, FloorY}, {20, BenchY + BenchGap - FloorY});
  for (const float top : {BenchY, BenchY + BenchGap}) {
    Box(face, "Bench", MetalLight, {30, top - BenchThickness}, {width - 60, BenchThickness});
  }
}

Grid<Node> Captives::BackGrid() const {
  const Vec2 middle = BoardMiddle(face.Size());
  NewBoardImage("BackRim", face, nullptr, MetalLight, 2 * BoardHalf + 24, middle);
  NewBoardImage("Back", face, nullptr, BackColor, 2 * BoardHalf, middle);
  Grid<Node> lights;
  for (const GridPos cell : AllCells) {
    lights[cell] = NewBoardImage("Cell", face, nullptr, CellLit, 104, CellOnFace(face.Size(), cell));
  }
  return lights;
}

Captive Captives::NewCaptive(int column, int row, const Grid<Node>& lights) const {
  // Column 1, row 2 gives index 6 and corner (2, 4), so he holds cells (2, 4), (3, 4), (2, 5) and
  // (3, 5).
  const int index = PerSide * column + row;
  const GridPos corner{2 * column, 2 * row};
  Captive captive;
  captive.hue = Palette[index % Palette.size()];
  // Half a cell up and right of the corner cell's middle is the point where his four cells meet.
  captive.home = CellOnFace(face.Size(), corner) + Cell / 2;
  captive.phase = 1.3f * (7 * column + 3 * row);
  captive.sparkPhase = 0.37f * index;

  // Chains and sparks are made before the body so that they lie behind it.
  for (const GridPos offset : {GridPos{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    const GridPos cell = corner + offset;
    Chain(captive.home, lights[cell].Position(), captive.links);
    captive.feeds.push_back({cell, lights[cell], NewBoardImage("Drain", face, kit.panelSprite, Transparent, 12)});
  }
  captive.body = backstage.figures.SmallFigure(face, captive.home, ChainedTint(captive.hue));
  PainFace(kit, captive.body);
  captive.limbs = PrisonerLimbs(kit, captive.body);
  return captive;
}

void Captives::Chain(Vec2 from, Vec2 to, std::vector<Node>& into) const {
  for (int i = 0; i < LinksPerChain; ++i) {
    const Node link = NewImage("Link", face, kit.panelSprite, LinkColor, i % 2 == 0 ? Vec2(20, 10) : Vec2(14, 6));
    // The five links sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of the way, which leaves half a step free
    // at either end.
    link.Anchor(BottomLeft, Lerp(from, to, (i + 0.5f) / LinksPerChain)).SetRotation(AngleOf(to - from));
    into.push_back(link);
  }
}

Vec2 Captives::NextSeat(const Captive& captive) const {
  // With 9 asleep the next is seat 1 of bench 1, both counted from 0. Two benches of 8 hold all
  // sixteen.
  const int bench = sleepers / SeatsPerBench;
  return {PlaceInRow(sleepers % SeatsPerBench, SeatsPerBench, face.Size().x),
          BenchY + bench * BenchGap + captive.body.Size().y / 2};
}

void Captives::Seat(Captive& captive) {
  captive.body.SetPosition(NextSeat(captive)).SetRotation(0);
  // Counted only after the seat has been read, or he would land one place too far.
  FallAsleep(kit, captive, 0.9f * sleepers++);
}

Routine Captives::Fling(Node link) {
  constexpr float Seconds = 0.9f;
  const Vec2 from = link.Position();
  const float angle = link.Rotation();
  const Vec2 velocity{jitter.Range(-260, 260), jitter.Range(80, 320)};
  const float spin = jitter.Range(-720, 720);
  co_await Tween(link, Seconds, [=](float t) {
    const float time = t * Seconds;
    // In 0.9 seconds gravity takes off 567 units and the throw adds 72 to 288, so each link ends
    // below its start.
    link.SetPosition(from + velocity * time - Vec2(0, Gravity * time * time / 2));
    link.SetRotation(angle + spin * time).SetAlpha(1 - t);
  });
  link.Destroy();
}

Routine Captives::Darken(Node light) {
  co_await Tween(light, 0.5f, [=, this](float) { light.SetColor(jitter.Chance(0.5) ? CellLit : CellOff); });
  // The last flicker may have left the cell lit.
  light.SetColor(CellOff);
}

}  // namespace korvane
