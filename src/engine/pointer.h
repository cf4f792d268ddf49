#pragma once

#include <deque>

#include "base/geometry.h"

namespace korvane {

// The left mouse button or the first finger, as one state that holds for a whole frame.
class Pointer {
 public:
  bool Pressed() const { return held && changed; }
  // Also in the frame of the press.
  bool Held() const { return held; }
  bool Released() const { return !held && changed; }
  // The release was not the person's doing, so it clicks nothing.
  bool Lost() const { return Released() && lost; }
  // A world point.
  Vec2 Position() const { return position; }

  // What the platform reports between frames.
  void ReportDown(Vec2 at) { reports.push_back({at, reportedDown = true}); }
  void ReportMove(Vec2 to) { reports.push_back({to, reportedDown}); }
  void ReportUp(Vec2 at) { reports.push_back({at, reportedDown = false}); }
  // Lets go wherever the pointer is.
  void ReportLost() {
    reports.push_back({reports.empty() ? position : reports.back().position, reportedDown = false, true});
  }

  // However fast the gesture, its press, its last held position and its release each get a frame of their own.
  void BeginFrame();

 private:
  struct Report {
    Vec2 position;
    bool down;
    bool lost = false;
  };

  std::deque<Report> reports;
  bool reportedDown = false;
  Vec2 position{0};
  bool held = false;
  bool changed = false;
  bool lost = false;
};

}  // namespace korvane
