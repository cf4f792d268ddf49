/*
 * Plays the errands in which the block appears near a target, walks up, stretches out an arm and
 * acts. ZizovVisits takes them from the queue one by one, while Leave runs as a routine of its
 * own, so the next visit can begin while the last figure lingers. The visits share `visitor` and
 * `home`: his own block stays hidden until the figure that leaves is still the latest one.
 */
#include "story/visits.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "model/blocky.h"
#include "play/play_state.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float WalkingSpeed = 4 * Cell;
constexpr float LingerSeconds = 1.6f;

struct Approach {
  Vec2 start;
  Vec2 stop;
};

// He comes from the middle of the board, from up to a cell's diagonal to either side as `aside` goes from -1 to 1.
Approach ApproachTo(Vec2 target, float aside) {
  const auto inward = [](float along) { return along < BoardSize / 2 ? Cell : -Cell; };
  const auto onBoard = [](float along) { return std::clamp(along, Cell / 2, BoardSize - Cell / 2); };
  const Vec2 step(inward(target.x), inward(target.y));
  // Stops 0.47 of a cell short of the target on each axis, which leaves a gap for the arm to
  // bridge.
  const Vec2 stop = target + 0.47f * step;
  // The last term is `step` turned by a quarter, so `aside` shifts the start sideways and not
  // nearer to the target.
  const Vec2 start = stop + 1.5f * step + aside * Vec2(step.y, -step.x);
  return {{onBoard(start.x), onBoard(start.y)}, stop};
}

}  // namespace

void Visits::Visit(Vec2 at, LineTable lines, std::function<void()> act) {
  // Say logs the line now, so the log follows the order of the calls. The bubble text waits in the
  // errand until he has arrived.
  visits.push_back({at, std::move(act), zizov.speech.Say(lines)});
}

Routine Visits::ZizovVisits() {
  while (!visits.empty()) {
    // Taken out of the queue before the wait, because Halt may clear the queue or Visit add to it
    // while the routine is suspended.
    Errand errand = std::move(visits.front());
    visits.pop_front();
    co_await VisitRoutine(std::move(errand));
  }
}

void Visits::Halt() {
  visits.clear();
  std::exchange(home, {}).SetActive(true);
}

std::function<Vec2()> Visits::VisitorSpot() const {
  // Holds the figure of this moment, so a later visitor does not redirect it. `last` is renewed by
  // each call while the figure exists.
  return [figure = visitor, last = visitor.Position()]() mutable { return last = figure ? figure.Position() : last; };
}

Routine Visits::VisitRoutine(Errand errand) {
  const Approach way = ApproachTo(errand.target, jitter.Range(-1, 1));
  LeaveHome();
  co_await Appear(way.start);
  co_await Walk(way.start, way.stop);

  const Node arm = Arm(kit, visitor, errand.target - way.stop);
  const float reach = Length(errand.target - way.stop);
  co_await Tween(0.15f, [&](float t) { SetReach(arm, reach * t); });
  errand.act();
  zizov.speech.ShowLine(errand.line, way.stop);
  co_await Wait(0.3f);
  co_await Tween(0.3f, [&](float t) { SetReach(arm, reach * (1 - t)); });
  arm.Destroy();
  routines.Start(Leave(visitor));
}

void Visits::LeaveHome() {
  const Node body = zizov.Body();
  // During back-to-back visits his block is already hidden, and there is nothing to swap.
  if (body == home) return;
  // His body has changed since the last visit, so the new one is hidden and the former one shown
  // again.
  std::exchange(home, body.SetActive(false)).SetActive(true);
  if (home) zizov.effects.Sparkle(zizov.effects.BoardPoint(home));
}

void Visits::ComeHome() {
  if (home) zizov.effects.Sparkle(zizov.effects.BoardPoint(home));
  std::exchange(home, {}).SetActive(true);
}

Routine Visits::Appear(Vec2 at) {
  visitor = kit.NewBlock(screens.board, Blocky::Color, false).SetName(ZizovFx).Anchor(BottomLeft, at);
  zizov.faces.Face(visitor);
  zizov.effects.Sparkle(at);
  sfx.Play(Sound::Dust);
  // Grows past full size and settles back: at t = 0.35 the scale is 0.7, at 0.7 it peaks at 1.2,
  // and at 1 it is 1.
  co_await Tween(0.25f, [this](float t) {
    constexpr float Peak = 0.7f;
    const float scale = t < Peak ? Lerp(0.2f, 1.2f, t / Peak) : Lerp(1.2f, 1.0f, (t - Peak) / (1 - Peak));
    visitor.SetScale(scale).SetRotation(180 * (1 - t));
  });
}

Routine Visits::Walk(Vec2 from, Vec2 to) {
  Limbs(kit, visitor, 0, 1);
  // The limits bend the speed: a walk under one cell is slowed to last 0.25 seconds, and one over
  // 2.4 cells is hurried to fit into 0.6.
  co_await Tween(std::clamp(Length(to - from) / WalkingSpeed, 0.25f, 0.6f), [&](float t) {
    // One and a half waves make three hops. The sine is zero at both ends, so he starts and
    // arrives upright and on the ground.
    const float stride = std::sin(3 * Pi * t);
    visitor.SetPosition(Lerp(from, to, SmoothStep(t)) + Vec2(0, 10 * std::abs(stride))).SetRotation(5 * stride);
  });
  Limbs(kit, visitor, 0, 0);
}

// Takes its own copy of the node, because `visitor` may stand for a later figure before this one
// is gone.
Routine Visits::Leave(Node figure) {
  // He hurries back when the player picks up his place in the tray, which would otherwise be dragged about unseen.
  const auto calledHome = [this] { return state.dragging && state.dragging == state.BlockySlot(); };
  for (float waited = 0; waited < LingerSeconds && !calledHome(); waited += co_await NextFrame()) {
    Breathe(figure, 0.04f, clock.Time());
  }
  co_await zizov.effects.Vanish(figure, -180);
  // A later visit keeps him out.
  if (figure == visitor) ComeHome();
}

}  // namespace korvane
