#pragma once

#include "backstage/backstage_context.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

class PuzzleScreen;

// The player's time on the back face: a touch on a captive opens the next puzzle, and each one solved frees him.
class Hub : BackstageContext {
 public:
  Hub(const BackstageContext& context, PuzzleScreen& puzzles) : BackstageContext(context), puzzles(puzzles) {}

  // Runs until the player leaves or all are free. `me` is the character's figure on the back face.
  Routine Play(Node me);
  bool AllFree() const;

 private:
  void Furnish(const Node& face);
  void FollowResize(const Node& me);
  Routine PlayFor(int captive, Node me);

  PuzzleScreen& puzzles;
  // One bit for each captive, as it is stored.
  int freed = 0;
  bool leaving = false;
  Node backButton;
  // His latest speech box, while it lasts.
  Node remark;
};

}  // namespace korvane
