#pragma once

#include "backstage/backstage_context.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

// How the little block finds the backstage: he wanders under the broken floor while the level goes on, until the
// right-hand corner catches his eye, and walks round it.
class Discovery : BackstageContext {
 public:
  explicit Discovery(const BackstageContext& context) : BackstageContext(context) {}

  // His figure takes the place of his fallen block.
  Node TakeOver(const Node& block);
  // Ends with play stopped, the find stored and him at the edge of the screen. If the level ends first, nothing is.
  Routine Explore(Node me);
  // For a visit without a level: he drops out of the hole and goes straight to the edge.
  Routine DropIn(Node me);
  // From the edge of the wrapped screen, past the side wall, to the captives on the back face.
  Routine Reveal(Node me);

 private:
  Routine GetUp(Node me);
  Routine Wander(Node me);
  Routine Stroll(Node me, float toX);
  void KeepOnScreen(const Node& me) const;
  Routine NoticeCorner(Node me);
  bool PlayIsAtRest() const;
  void RecordFind();
  float RightEdge() const;
};

}  // namespace korvane
