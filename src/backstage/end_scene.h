#pragma once

#include <vector>

#include "backstage/backstage_context.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

// The little block wakes the freed captives and leads them round to the front, where all fuse into one giant.
class EndScene : BackstageContext {
 public:
  explicit EndScene(const BackstageContext& context) : BackstageContext(context) {}

  // `me` is his figure on the back face. It ends as the giant, on the front.
  Routine Play(Node me);

 private:
  void WakeTroop(const Node& back);
  Routine March(Node me);
  void DarkFront();
  Routine IntoTheGrid(Node me);
  Routine SuperZizov(Node me);

  // From the left to the right.
  std::vector<Node> troop;
};

}  // namespace korvane
