/*
 * Shows what happens to blocks that a slide pushed out through the hole. DropFallen takes their
 * views out of the grid and starts a routine for each: ordinary blocks tumble to a random resting
 * place and can be tapped away, while the character's view is destroyed after its fall and
 * blockyDue is set.
 */
#include "story/debris.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "play/play_state.h"
#include "story/zizov.h"

namespace korvane {
namespace {

Routine PopAway(Node block) {
  // Swells very slightly, to about 1.008 at t = 1/12, before it shrinks to 0 at the end.
  co_await Tween(block, 0.18f, [=](float t) { block.SetScale(1 + 0.2f * t - 1.2f * t * t); });
  block.Destroy();
}

}  // namespace

void Debris::DropFallen() {
  for (GridPos cell : state.board.Fell()) {
    const Node view = zizov.effects.LetFall(std::exchange(state.views[cell], {}));
    routines.Start(cell == state.BlockyCell() ? Swallow(view) : FallOff(view));
  }
}

Routine Debris::IntoHole(Node view) {
  const Vec2 from = zizov.effects.BoardPoint(view);
  // Row -1 lies just below the bottom row, under the column of the hole.
  const Vec2 below = CellPos({state.board.holeX, -1});
  co_await Tween(view, 0.25f, [&](float t) { view.SetWorldPosition(zizov.effects.World(Lerp(from, below, t * t))); });
}

Routine Debris::FallOff(Node view) {
  // Listed before it falls, so it can be tapped while still in the air.
  debris.push_back(view);
  co_await IntoHole(view);
  const Vec2 from = view.Position();
  const Vec2 rest{jitter.Range(-430, 430), jitter.Range(130, 270)};
  const float spin = jitter.Range(-25, 25);
  co_await Tween(view, 0.3f,
                 [&](float t) { view.SetPosition(Lerp(from, rest, EaseOutQuad(t))).SetRotation(spin * t); });
  // A block tapped away in flight is gone by now and must not be heard landing.
  if (view) sfx.Play(Sound::Place);
}

// It hurts, but it is no death.
Routine Debris::Swallow(Node him) {
  // The default pose puts away limbs and snoring and restores his normal scale.
  Strike(kit, him, {});
  zizov.life.LeaveBoard();
  sfx.Play(Sound::Ouch);
  co_await IntoHole(him);
  him.Destroy();
  state.blockyDue = true;
}

bool Debris::TapDebris(Vec2 at) {
  // Searched from the newest back, so that among overlapping blocks the upper one is hit.
  // RaiseDebris stacks them in the same order.
  const auto top = std::find_if(debris.rbegin(), debris.rend(), [&](const Node& block) { return block.Contains(at); });
  if (top == debris.rend()) return false;
  // A copy, because the erase below would invalidate a reference into the vector.
  const Node block = *top;
  std::erase(debris, block);
  sfx.Play(Sound::Click);
  routines.Start(PopAway(block));
  return true;
}

void Debris::RaiseDebris() {
  for (const Node& block : debris) block.BringToFront();
}

}  // namespace korvane
