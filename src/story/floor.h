#pragma once

#include "engine/node.h"
#include "engine/routine.h"
#include "story/lines.h"
#include "story/story_context.h"

namespace korvane {

class Inspection;

// The bottom of the board, and his fall through it.
class Floor : StoryContext {
 public:
  Floor(const StoryContext& context, Inspection& inspection) : StoryContext(context), inspection(inspection) {}

  // Takes him off the board and opens the hole in his column. He says one of `lines` when he has landed.
  void BreakThrough(LineTable lines);
  // Shows the fall, if one is due, as far as the floor. He tumbles on by himself.
  Routine BreakFloorRoutine();
  // Draws the board's hole.
  void MakeHole();
  void Halt();

 private:
  Routine FallOut(Node me);
  Routine FrameShard();

  Inspection& inspection;
  Node faller;
  LineTable fallLines;
  Node holeView;
};

}  // namespace korvane
