#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"
#include "base/grid.h"
#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

// The pointing hand that demonstrates a gesture, over whichever screen is in front.
class Hand : Context {
 public:
  struct Gesture {
    // World points, asked for at the start of every demonstration.
    std::function<Vec2()> from;
    std::function<Vec2()> to;
    std::function<bool()> done;
    // Hides the hand while it holds. By default: while a piece is dragged or a turn runs.
    std::function<bool()> hold{};
    // Where an arrow above the hand points.
    std::optional<Direction> arrow{};
  };

  explicit Hand(const Context& context) : Context(context) {}

  // Shows the gesture again and again until it is done.
  Routine HandLoop(Gesture gesture);
  void Hide();

 private:
  Routine Demonstrate(Gesture gesture);
};

}  // namespace korvane
