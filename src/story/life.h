#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "base/grid.h"
#include "engine/node.h"
#include "story/story_context.h"

namespace korvane {

struct Piece;

// His life as a block of the board: threats, deaths, returns to the tray, and the trust that they win or cost.
class Life : StoryContext {
 public:
  explicit Life(const StoryContext& context) : StoryContext(context) {}

  // From his third death on he knows what a full line means.
  bool Mortal() const;

  void NewGame();
  void LevelWon();
  void AddTrust(int change, std::string_view statsEvent);

  void BlockyWatch(const Piece& piece, GridPos origin, bool fits);
  void Released(const Piece& piece, std::optional<GridPos> landing);
  // Whatever is being dragged must be judged anew.
  void ForgetWatched() { watched.reset(); }
  void Placed(GridPos cell);
  void BlockyDied();
  // His block is gone, and with it his armors and his pose.
  void LeaveBoard();
  // Takes his block off the board as well, and hands over its view.
  Node LiftOffBoard();

  void BlockyBack();
  void BlockyToTray(int slot);

 private:
  bool Threatens(const Piece& piece, GridPos origin) const;
  void TakeFright();
  void CryOut(Vec2 at);
  void Blame(Vec2 at);
  void BackFromDeath();

  // The landing of the dragged piece that was judged last.
  std::optional<GridPos> watched;
  // He has reacted to a threat during this drag.
  bool blockyTalked = false;
  // Sparing him earns trust only once each time he is placed.
  bool spared = false;
  bool backFromDeath = false;
};

}  // namespace korvane
