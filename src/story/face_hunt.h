#pragma once

#include <string>
#include <vector>

#include "base/grid.h"
#include "engine/label.h"
#include "engine/routine.h"
#include "story/story_context.h"

namespace korvane {

// The text with a blank for the first "U" of "COLOUR", or of "COULEUR" in French.
std::string NoU(std::string text);

// How he comes by a face: two shards of cleared lines for eyes, then a letter for a mouth.
class FaceHunt : StoryContext {
 public:
  explicit FaceHunt(const StoryContext& context) : StoryContext(context) {}

  void NewGame();
  void CatchShard(const std::vector<GridPos>& cleared);
  // True when he sets out for the letter.
  bool TakeMouth();

 private:
  Routine CatchRoutine(Vec2 from, int color);
  Label LabelWithColourWord() const;
  void TakeTheU(const Label& label);
  Routine MouthLands(Node letter);

  bool caughtThisLevel = false;
  bool mouthComing = false;
};

}  // namespace korvane
