#pragma once

#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

// Where the story goes once the little block has first fallen through the floor.
class Inspection {
 public:
  // Takes over his fallen block, a direct child of the interface root.
  virtual Routine Inspect(Node block) = 0;

 protected:
  ~Inspection() = default;
};

}  // namespace korvane
