/*
 * Replays queued reports, taking at most one press or release a frame.
 */
#include "engine/pointer.h"

namespace korvane {

void Pointer::BeginFrame() {
  const Vec2 before = position;
  changed = false;
  while (!reports.empty() && !changed) {
    const Report report = reports.front();
    position = report.position;
    // The release stays queued, so the next frame, already at its position, takes it.
    if (held && !report.down && position != before) return;
    reports.pop_front();
    changed = report.down != held;
    held = report.down;
    lost = report.lost;
  }
}

}  // namespace korvane
