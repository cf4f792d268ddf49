/*
 * Leads the figure from the broken floor to the captives. Explore runs beside the level and ends
 * by recording the find; DropIn takes its place in a test visit and records nothing. Reveal
 * follows either and expects the screen to be wrapped already. The window can change size during
 * any wait, so the edge is worked out afresh from the current width.
 */
#include "backstage/discovery.h"

#include "audio/sfx.h"
#include "backstage/backstage.h"
#include "backstage/face_geometry.h"
#include "backstage/front_snapshot.h"
#include "base/rng.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "play/run_code.h"
#include "services/stats.h"
#include "store/guard.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float LyingAngle = 75;
constexpr float StrollingPace = 1.6f * Cell;
// From this share of the level's target on he makes straight for the corner, so that the win need not wait long.
constexpr float NearlyWon = 0.8f;
// The corner begins at this share of the screen's width.
constexpr float CornerStart = 5.0f / 6;

constexpr Phrase CornerLines[] = {
    {"THERE'S SOMETHING ODD IN THIS CORNER!", "IL Y A QUELQUE CHOSE DE BIZARRE DANS CE COIN !"},
    {"I'LL HAVE A LOOK...", "JE VAIS REGARDER..."},
};

// From 0, when he strolls aimlessly, to 1.
float Resolve(const PlayState& state) {
  // A win that waits sends him straight there. With a target of 1000, a score of 400 gives 0.5 and
  // 800 gives 1. A target of 0 must not reach the division.
  if (state.winWaits) return 1;
  if (state.rules.target <= 0) return 0;
  return Clamp01(static_cast<float>(state.score) / state.rules.target / NearlyWon);
}

}  // namespace

Node Discovery::TakeOver(const Node& block) {
  state.blockyDue = false;
  state.inspector = backstage.figures.Figure(screens.root, {});
  // The block's position is read before the block is destroyed.
  state.inspector.SetName(ZizovFx).SetWorldPosition(block.WorldPosition());
  block.Destroy();
  return state.inspector;
}

Routine Discovery::Explore(Node me) {
  co_await GetUp(me);
  co_await Wander(me);
  co_await NoticeCorner(me);
  do {  // a resize meanwhile moves the edge
    co_await Stroll(me, RightEdge());
    co_await Until([this] { return PlayIsAtRest(); });
  } while (std::abs(me.Position().x - RightEdge()) > 1);
  // Nothing waits between the last check and the end of the record, so play cannot move on in
  // between.
  state.playing = false;
  RecordFind();
  state.inspector = {};
  me.SetName("Zizov");
}

Routine Discovery::DropIn(Node me) {
  const Vec2 face = screens.root.Size();
  const float x = CellOnFace(face, {state.board.holeX, 0}).x;
  co_await backstage.figures.Drop(me.SetPosition({x, BoardMiddle(face).y - BoardHalf}), {x, StandingY});
  co_await Wait(0.4f);
  co_await backstage.figures.Walk(me, RightEdge(), 1.6f);
}

Routine Discovery::Reveal(Node me) {
  ScreenFaces& faces = backstage.faces;
  Figures& figures = backstage.figures;
  const Node side = faces.NewFace(Wall::Side);
  const Node back = backstage.captives.BuildBack();

  co_await faces.Turn(faces.Front(), side, me, Toward::RightEdge);
  co_await figures.Walk(me, 0.35f * side.Size().x, 1.3f);
  co_await figures.SayFor(me, {"WHAT IS THIS...?", "C'EST QUOI, ÇA... ?"}, LowLift, 1.8f);
  co_await figures.Walk(me, RightEdge(), 1.4f);

  co_await faces.Turn(side, back, me, Toward::RightEdge);
  co_await figures.Walk(me, back.Size().x / 2, 1.4f);
  co_await Wait(1.5f);
  co_await figures.SayFor(me, {"THEY ARE...", "ILS SONT..."}, LowLift, 1.5f);
  co_await figures.SayFor(me, {"LIKE ME!", "COMME MOI !"}, LowLift, 1.6f);
  co_await Wait(1);
  co_await figures.SayFor(me, {"I WANT TO FREE THEM. HELP ME!", "JE VEUX LES LIBÉRER, AIDE-MOI !"}, LowLift, 2.5f);
}

Routine Discovery::GetUp(Node me) {
  me.SetRotation(LyingAngle);
  co_await Wait(0.9f);
  const Vec2 from = me.Position();
  co_await Tween(me, 0.45f, [=](float t) {
    // The wobble swings twice and shrinks with the tilt, so he ends exactly upright. An eighth of
    // the way in, the angle is 0.875 * 83, about 73 degrees.
    me.SetPosition(Lerp(from, {from.x, StandingY}, t)).SetRotation((1 - t) * (LyingAngle + 8 * std::sin(4 * Pi * t)));
  });
  co_await Wait(0.6f);
}

Routine Discovery::Wander(Node me) {
  while (me.Position().x < CornerStart * screens.root.Size().x) {
    // Read once per step, so the direction and the pause follow the same value even if the score
    // changes during the walk.
    const float resolve = Resolve(state);
    const float step = jitter.Range(0.6f, 1.4f) * Cell;
    // The chance of a step to the right is 0.5 at no resolve, 0.75 halfway and 1 at full, when he
    // also stops pausing.
    const float toX = me.Position().x + (jitter.Chance(Lerp(0.5f, 1, resolve)) ? step : -step);
    co_await Stroll(me, std::clamp(toX, FigureReach, RightEdge()));
    if (resolve < 1) co_await Wait(jitter.Range(0.3f, 1.2f));
  }
}

// A plain function that returns the walk: he is pulled back on screen first, and the time is then
// taken from the corrected position. A stroll of 3.2 cells lasts 2 seconds, and the shortest 0.3.
Routine Discovery::Stroll(Node me, float toX) {
  KeepOnScreen(me);
  return backstage.figures.Walk(me, toX, std::max(0.3f, std::abs(toX - me.Position().x) / StrollingPace));
}

// The window may have narrowed since his last step.
void Discovery::KeepOnScreen(const Node& me) const {
  me.SetPosition({std::min(me.Position().x, RightEdge()), me.Position().y});
}

Routine Discovery::NoticeCorner(Node me) {
  for (const Phrase& line : CornerLines) {
    KeepOnScreen(me);
    zizov.speech.Chat(zizov.speech.ZizovName() + " : " + L::T(line), Urgency::Important);
    play.bubble.ShowBubble(L::T(line), zizov.effects.BoardPoint(me), Speech::LineSeconds);
    sfx.Play(Sound::Click);
    co_await Wait(2.6f);
  }
}

bool Discovery::PlayIsAtRest() const {
  // An open question or armor panel also counts as unrest, since he may not end the level under
  // it.
  return !state.busy && !screens.ask.panel.IsActive() && !screens.armor.panel.IsActive();
}

void Discovery::RecordFind() {
  // The hole is kept beside the run. The end scene reads both back to show the board as it was
  // left.
  const FrontSnapshot front{state.board.holeX, EncodeRun(state.score, state.tilts, state.board, state.tray)};
  guard.SaveText(FrontKey(state.slot), front.Encode());
  guard.Save(BackstageKey(state.slot), 1);
  // Leaving now would skip the waiting win, so its progress and its statistics are recorded here.
  if (state.winWaits) {
    if (state.storyOpen) guard.Save(StoryKey(state.slot), SaturatingAdd(state.level, 1));
    stats.GameEnd("w", state.score);
  }
  play.savedRuns.DropRun();
  // Comes after all the saves above, so that one flush covers them.
  guard.Flush();
  stats.Event("blocky_backstage");
}

float Discovery::RightEdge() const {
  return screens.root.Size().x - FigureReach;
}

}  // namespace korvane
