#pragma once

#include "engine/node.h"
#include "story/story_context.h"

namespace korvane {

enum class Refuge { None, SaveButton, Log, MenuButton };

// The places off the board where he can sit out the rest of a game.
class Refuges : StoryContext {
 public:
  explicit Refuges(const StoryContext& context) : StoryContext(context) {}

  void NewGame() { refuge = Refuge::None; }
  void Step();
  void Halt() { haven.Destroy(); }

  bool Hiding() const { return refuge != Refuge::None; }
  // His figure under the save button or in the log.
  const Node& Haven() const { return haven; }

  // His piece was let go off the board. True when he found a refuge there.
  bool BlockyDropped(int slot);
  // Takes him off the board or out of the tray.
  void MoveTo(Refuge where);

 private:
  void TakeTheSave();
  void MakeHaven(const Node& parent, Vec2 position);

  Refuge refuge = Refuge::None;
  Node haven;
};

}  // namespace korvane
