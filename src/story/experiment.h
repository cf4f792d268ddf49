#pragma once

#include <vector>

#include "base/grid.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "story/story_context.h"

namespace korvane {

// With two armors on, he climbs to the top row and asks for a swipe down, to see what happens.
class Experiment : StoryContext {
 public:
  explicit Experiment(const StoryContext& context) : StoryContext(context) {}

  bool StartExperiment();
  std::vector<GridPos> DrillColumn();
  void ExperimentLands();

 private:
  Routine GoUpThere(Node me, Vec2 from, Vec2 to);
};

}  // namespace korvane
