#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"
#include "base/grid.h"
#include "story/story_context.h"

namespace korvane {

class Board;
struct Piece;

// How much he trembles over a cell: 1 beside a block, less two cells from one, else 0.
float Fear(const Board& board, GridPos cell);

// His life as a block of the board: threats, deaths, returns to the tray, and the trust that they win or cost.
class Life : StoryContext {
 public:
  explicit Life(const StoryContext& context) : StoryContext(context) {}

  void NewGame();
  void LevelWon();
  void AddTrust(int change, std::string_view statsEvent);

  void BlockyWatch(const Piece& piece, GridPos origin, bool fits);
  void Released(const Piece& piece, std::optional<GridPos> landing);
  // Whatever is being dragged must be judged anew.
  void ForgetWatched() { watched.reset(); }
  void Placed(GridPos cell);
  void BlockyDied();

  void BlockyBack();
  void BlockyToTray(int slot);

 private:
  bool Mortal() const;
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
