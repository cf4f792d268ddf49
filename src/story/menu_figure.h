#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "story/story_context.h"

namespace korvane {

// The little figure of him that walks along the buttons of the slot menu.
class MenuFigure : StoryContext {
 public:
  explicit MenuFigure(const StoryContext& context) : StoryContext(context) {}

  // He went into this slot's menu, and stays there until its next story game.
  void MoveIn();
  void MoveOut();
  void OnSlotDeleted(int slot);

  // Shows him if he has moved in, or if the story is over.
  void MenuZizov();
  void Halt() { figure.Destroy(); }

 private:
  Routine MenuWalk(std::vector<Node> stops);
  Routine Stroll(Node stop);
  Routine Hop(Node stop);

  std::optional<int> inMenuOf;
  Node figure;
  float heading = 1;
  float touchedAt = -1;
};

}  // namespace korvane
