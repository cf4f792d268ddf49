#pragma once

#include <vector>

#include "base/geometry.h"

namespace korvane {

enum class BubbleKind { Speech, Thought };

// Where a bubble and its parts lie: its centre as a board point, the parts from that centre.
struct BubbleLayout {
  struct Puff {
    Vec2 position;
    float diameter;
  };

  Vec2 center{0};
  Vec2 tail{0};
  // The discs that make a cloud of a thought; speech has none.
  std::vector<Puff> puffs;
};

// Above the board point `at`, or below it when it would come too near `screenTop`, a height on the board's scale.
BubbleLayout LayOutBubble(BubbleKind kind, Vec2 size, Vec2 at, float screenTop);

}  // namespace korvane
