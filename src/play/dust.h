#pragma once

#include <vector>

#include "base/grid.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

// Blows blocks away as dust, in a wave from the board's bottom-left corner.
class Dust : Context {
 public:
  explicit Dust(const Context& context) : Context(context) {}

  // Takes the views of these cells out of `views`.
  Routine Dissolve(std::vector<GridPos> cells);
  // Removes what a stopped Dissolve left in the air.
  void Halt();
};

}  // namespace korvane
