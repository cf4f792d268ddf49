#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/routine.h"

// The loops over frames that every animation needs, written once.
namespace korvane {

// Calls `step` once a frame with t rising from exactly 0, at once, to exactly 1 after `seconds` of frame time.
Routine Tween(float seconds, std::function<void(float t)> step);

// The same, but it ends early, without a last step, when `node` is gone.
Routine Tween(Node node, float seconds, std::function<void(float t)> step);

// Calls `step` once a frame for as long as `node` exists: at once with a delta of 0, then with each frame's delta.
Routine EveryFrame(Node node, std::function<void(float delta)> step);

// Waits, a frame at a time, until `done` holds; not at all when it holds already.
Routine Until(std::function<bool()> done);

}  // namespace korvane
