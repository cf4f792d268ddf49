#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "story/story_context.h"

namespace korvane {

// The blocks that slid out through the hole, and lie below the board until they are tapped away.
class Debris : StoryContext {
 public:
  explicit Debris(const StoryContext& context) : StoryContext(context) {}

  // Takes over the views of the blocks that the last slide lost.
  void DropFallen();
  // True when the world point was on one of them.
  bool TapDebris(Vec2 at);
  void RaiseDebris();
  void Halt() { debris.clear(); }

 private:
  Routine IntoHole(Node view);
  Routine FallOff(Node view);
  Routine Swallow(Node him);

  std::vector<Node> debris;
};

}  // namespace korvane
