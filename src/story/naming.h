#pragma once

#include <optional>

#include "base/geometry.h"
#include "engine/routine.h"
#include "story/story_context.h"

namespace korvane {

// How he reads the letters of the message log until he finds his name in them.
class Naming : StoryContext {
 public:
  explicit Naming(const StoryContext& context) : StoryContext(context) {}

  void LoadName();
  void NewGame();
  void Step();

  bool Named() const { return named; }
  // He found his name in this game, and cannot keep quiet about it.
  bool Shouting() const { return shoutAt.has_value(); }
  void ShoutName();

  // He may go and read by himself, once a game. True when he does.
  bool ChatJump();
  // He has just arrived in the log.
  void ReadLog();

 private:
  bool ReadFindsName();
  void ReadInPlace(Vec2 spot);
  Routine ChatPlay(bool findName);
  Routine NameInBubbles();
  void LearnName();
  void PlanShout();
  bool ScrambleLog();
  void Spell();

  bool named = false;
  bool chatJumped = false;
  std::optional<float> shoutAt;
};

}  // namespace korvane
