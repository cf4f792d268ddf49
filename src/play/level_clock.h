#pragma once

#include <optional>

#include "play/context.h"

namespace korvane {

// The countdown of timed levels.
class LevelClock : Context {
 public:
  explicit LevelClock(const Context& context) : Context(context) {}

  // Winds it up for the rules in force, or hides it when they have no clock.
  void Reset();
  void Step();
  // Shows the time left, without counting or ticking.
  void Show();
  bool TimeIsUp() const;

 private:
  std::optional<int> shownSeconds;
};

}  // namespace korvane
