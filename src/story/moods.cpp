/*
 * Runs his idle life and his reactions to touch, frame by frame. On the board he goes from awake
 * through stretching to sleep, and Step turns the current mood into a pose. In the tray he wiggles
 * now and then, or trembles while he is dragged near other blocks. Taps are collected with their
 * times, so that a slow one ends as a tickle and a quick series as a blow, and both can change his
 * trust.
 */
#include "story/moods.h"

#include <cstdlib>

#include "audio/sfx.h"
#include "base/rng.h"
#include "engine/clock.h"
#include "play/board_play.h"
#include "story/zizov.h"

namespace korvane {
namespace {

constexpr float JiggleSeconds = 0.5f;
constexpr float WiggleSeconds = 0.6f;
constexpr float StretchSeconds = 2.4f;
constexpr float TrembleRadius = 7;

// That many taps within that many seconds hurt.
constexpr std::size_t BlowTaps = 3;
constexpr float BlowSeconds = 0.8f;
// A tickle waits to see whether more taps follow.
constexpr float TickleDelay = 0.45f;

// How much he trembles over a cell, which may lie off the board.
float Fear(const Board& board, GridPos cell) {
  int nearest = N;
  for (GridPos other : AllCells) {
    const GridPos way = other - cell;
    // The larger of the two offsets counts, so a diagonal neighbour is at distance 1 and gives
    // full fear, while a block two cells away gives 0.45.
    if (board.cells[other] != 0) nearest = std::min(nearest, std::max(std::abs(way.x), std::abs(way.y)));
  }
  if (nearest <= 1) return 1;
  return nearest == 2 ? 0.45f : 0;
}

Vec2 Squash(float amount) {
  return {1 + amount, 1 - amount};
}

}  // namespace

void Moods::NewGame() {
  taps.clear();
  tickle.reset();
  tickled = false;
  seen.reset();
  Enter(Mood::Awake);
}

void Moods::Step() {
  // The pending tickle is cleared as it is taken, so it fires once.
  if (tickle && clock.Time() >= tickle->due) Tickle(std::exchange(tickle, std::nullopt)->spot);
  if (zizov.ZizovAwake() && state.BlockyView()) StepOnBoard();
  if (const auto slot = state.BlockySlot()) StepInTray(*state.tray[*slot]);
}

void Moods::Halt() {
  Strike(kit, state.BlockyView(), {});
  RemoveArms(state.BlockyView());
}

void Moods::StepOnBoard() {
  // Any change of cell wakes him, and so does his first appearance after NewGame, when seen is
  // empty.
  if (std::exchange(seen, state.BlockyCell()) != state.BlockyCell()) WakeUp();
  Doze();
  Strike(kit, state.BlockyView(), CurrentPose());
}

void Moods::Doze() {
  const float elapsed = clock.Time() - moodAt;
  // Waits for a running jiggle to end, since the stretching pose leaves it out and would cut it
  // short.
  if (mood == Mood::Awake && elapsed > calmFor && clock.Time() - jiggleAt >= JiggleSeconds) {
    Enter(Mood::Stretching);
    zizov.speech.Narrate({" STRETCHES.", " S'ÉTIRE."});
  } else if (mood == Mood::Stretching && elapsed >= StretchSeconds) {
    Enter(Mood::Asleep);
    if (Confident(state.trust)) {
      zizov.speech.Speak(SleepThoughts);
    } else {
      zizov.speech.Narrate({" FALLS ASLEEP.", " S'ENDORT."});
    }
  }
}

void Moods::Enter(Mood next) {
  mood = next;
  moodAt = clock.Time();
  // Drawn anew at every change of mood, but Doze reads it only while he is awake.
  calmFor = jitter.Range(12, 25);
}

Pose Moods::CurrentPose() const {
  const float elapsed = clock.Time() - moodAt;
  if (mood == Mood::Asleep) {
    const float breath = std::sin(2 * elapsed);
    return {.scale = {1 - 0.02f * breath, 1 + 0.035f * breath}, .secondsAsleep = elapsed};
  }
  if (mood == Mood::Stretching) {
    // Half a sine wave, so the stretch starts and ends at his normal size. At its peak after 1.2
    // seconds he is 10% taller and 5% narrower.
    const float stretch = std::sin(Pi * elapsed / StretchSeconds);
    return {.scale = {1 - 0.05f * stretch, 1 + 0.1f * stretch}, .limbs = stretch};
  }
  const float sinceTouch = clock.Time() - jiggleAt;
  // The strength fades to 0 within JiggleSeconds and is held there, which leaves the scale at 1
  // afterwards.
  return {.scale = Squash(Clamp01(1 - sinceTouch / JiggleSeconds) * 0.1f * std::sin(30 * sinceTouch))};
}

void Moods::StepInTray(const Piece& piece) {
  // Starts from a neutral body in each frame, so that trembling and wiggling do not add up.
  const Node body = piece.FirstBlock().SetPosition(Vec2(0)).SetRotation(0).SetScale(1);
  if (state.dragging == piece.slot && zizov.life.Mortal()) {
    body.SetPosition(jitter.InUnitCircle() * TrembleRadius * Fear(state.board, play.input.Target(piece).origin));
    return;
  }
  if (!state.storyOpen) return;
  const float t = clock.Time() - wiggleAt;
  // A wiggleAt in the future makes t negative and means that he is resting. Jiggle sets it to the
  // present, which starts a wiggle at once.
  if (t > WiggleSeconds) {
    wiggleAt = clock.Time() + jitter.Range(2.5f, 6);
  } else if (t >= 0) {
    const float strength = 1 - t / WiggleSeconds;
    body.SetRotation(strength * 9 * std::sin(40 * t)).SetScale(Squash(strength * 0.08f * std::sin(25 * t)));
  }
}

void Moods::WakeUp() {
  if (mood == Mood::Asleep) {
    zizov.speech.Narrate({" WAKES UP WITH A START.", " SE RÉVEILLE EN SURSAUT."});
    if (Spiteful(state.trust)) zizov.speech.Speak(WakeTaunts);
  }
  Enter(Mood::Awake);
}

void Moods::Jiggle() {
  // The board pose reads jiggleAt and the tray reads wiggleAt, so setting both works wherever he
  // is.
  wiggleAt = jiggleAt = clock.Time();
}

void Moods::BlockyTap(const Node& body) {
  if (!zizov.ZizovAwake()) return;
  WakeUp();
  Jiggle();
  const Vec2 spot = zizov.effects.BoardPoint(body);
  // Taps at 0, 0.3 and 0.7 seconds make a blow. With taps at 0, 0.5 and 1, the first is too old by
  // the third, and two remain.
  std::erase_if(taps, [&](float tap) { return clock.Time() - tap > BlowSeconds; });
  taps.push_back(clock.Time());
  if (taps.size() < BlowTaps) {
    // A second tap replaces the waiting tickle and so puts it off.
    tickle = PendingTickle{clock.Time() + TickleDelay, spot};
    return;
  }

  taps.clear();
  // Otherwise he would giggle shortly after being hurt.
  tickle.reset();
  sfx.Play(Sound::Hurt);
  play.bubble.ShowBubble(L::T(Ouch), spot, 1);
  zizov.life.AddTrust(-1, "blocky_hit");
}

void Moods::Tickle(std::optional<Vec2> at) {
  sfx.Play(Sound::Giggle);
  Jiggle();
  if (at) play.bubble.ShowBubble(L::T("HEE HEE!", "HI HI !"), *at, 0.9f);
  // Only the first tickle of a game earns trust.
  if (!std::exchange(tickled, true)) zizov.life.AddTrust(+1, "blocky_tickle");
}

}  // namespace korvane
