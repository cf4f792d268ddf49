#pragma once

#include "engine/node.h"
#include "engine/routine.h"
#include "story/lines.h"
#include "story/story_context.h"

namespace korvane {

// Gives an armored block view the look of two armors.
void DoubleSteel(const Node& view);

// The armors that he takes from his neighbours, and what the second one saves him from.
class Armor : StoryContext {
 public:
  explicit Armor(const StoryContext& context) : StoryContext(context) {}

  void StealArmor(bool threatened);
  // A clear went through him and took the second armor in place of his life.
  void ArmorHit();
  void Halt();

 private:
  // A neighbour's view that still shows the armor that it has lost.
  struct Victim {
    Node view;
    int color = 0;
  };

  Routine StealArmorRoutine(Vec2 theirs, LineTable lines);
  Routine PutOn(Vec2 from);
  void StripVictim();
  bool Dress();

  Victim victim;
};

}  // namespace korvane
