/*
 * Coroutines that call a function once a frame and wait with NextFrame, whose result is the delta
 * of the frame they resume in.
 */
#include "engine/tween.h"

namespace korvane {

Routine Tween(float seconds, std::function<void(float t)> step) {
  // Over 0.5 seconds with deltas of 0.2, t is 0, 0.4, 0.8 and then 1. With no duration it is only
  // 1.
  for (float elapsed = 0; elapsed < seconds; elapsed += co_await NextFrame()) step(elapsed / seconds);
  step(1);
}

Routine Tween(Node node, float seconds, std::function<void(float t)> step) {
  for (float elapsed = 0; node && elapsed < seconds; elapsed += co_await NextFrame()) step(elapsed / seconds);
  if (node) step(1);
}

Routine EveryFrame(Node node, std::function<void(float delta)> step) {
  for (float delta = 0; node; delta = co_await NextFrame()) step(delta);
}

Routine Until(std::function<bool()> done) {
  while (!done()) co_await NextFrame();
}

}  // namespace korvane
