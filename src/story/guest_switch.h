#pragma once

#include "engine/node.h"
#include "story/story_context.h"

namespace korvane {

// Once the story is over, the switch on the slot menu that brings him along into challenges.
class GuestSwitch : StoryContext {
 public:
  explicit GuestSwitch(const StoryContext& context) : StoryContext(context) {}

  bool GuestOn() const;
  void Refresh();

 private:
  void Build();
  void Toggle();

  Node lamp;
  Node head;
};

}  // namespace korvane
