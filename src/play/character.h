#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/routine.h"
#include "model/board.h"

namespace korvane {

struct Piece;

// The moments of board play at which the story character has a say. They come in every kind of game: he is the one
// who knows whether he is in it.
class Character {
 public:
  // The board and the tray are empty, he is on neither, and `rules`, `story` and `storyOpen` are those of the new game.
  // He loads his deaths and his trust, decides whether he is due and sets the mood of the music.
  virtual void OnNewGame() = 0;
  // Every frame of live play.
  virtual void OnFrame() = 0;
  // Right after the halt that ends a level or a run.
  virtual void OnLevelEnd(bool won) = 0;
  // The last step of every halt.
  virtual void OnHalt() = 0;

  // He was due, and the deal drew this empty slot for him.
  virtual void BlockyToTray(int slot) = 0;
  // A move is over and no new tray was dealt: he may come back by himself.
  virtual void BlockyBack() = 0;
  // A piece has taken its place in the tray, in front of whatever lay there.
  virtual void OnPieceInTray() = 0;
  // His own cell was given a new armored view while he wears a second armor.
  virtual void DoubleSteel(const Node& view) = 0;
  // The text with the letter left out that he took from it.
  virtual std::string NoU(std::string goalText) const = 0;

  // True keeps this press, at a world point, from the tray and the board.
  virtual bool TakesPress(Vec2 at) = 0;
  // A tap on his block, on the board or in the tray.
  virtual void BlockyTap(const Node& body) = 0;
  // Every frame of a drag. The piece is over `origin`, which may lie off the board.
  virtual void OnPieceDragged(const Piece& piece, GridPos origin, bool fits) = 0;
  // The drag ends, and not as a tap. Without a landing the piece will not be placed.
  virtual void OnPieceReleased(const Piece& piece, std::optional<GridPos> landing) = 0;
  // His own piece was let go where it cannot be placed. True when he has left the tray.
  virtual bool BlockyDropped(int slot) = 0;
  // His own piece is about to be written to the board. He takes the cell as his.
  virtual void OnBlockyPlaced(GridPos cell) = 0;

  // The board has just cleared lines, and nothing of it is scored or shown yet. If he survives it, he takes his cell
  // out of both lists.
  virtual void OnLinesCleared(Board::Clear& clear) = 0;
  // The cleared blocks are about to turn to dust, and still have their views.
  virtual void CatchShard(const std::vector<GridPos>& removed) = 0;

  // The experiment's swipe begins: he empties the cells below him, and names them.
  virtual std::vector<GridPos> DrillColumn() = 0;
  // The board has slid and its views have not: those of Board::Fell() are his to drop. His cell follows afterwards.
  virtual void DropFallen() = 0;
  // The experiment's slide is over, whether or not anything moved. This disarms it.
  virtual void ExperimentLands() = 0;

  // The end of a turn: his decision, then his visits.
  virtual Routine AfterMove() = 0;

  // What a saved story run keeps beyond the run code.
  virtual std::string StoryExtras() const = 0;
  virtual void RestoreStoryExtras(std::string_view extras) = 0;
  // The slot's stored story run if it was saved at this level, else nothing.
  virtual std::string StoryRunFor(int level) const = 0;

 protected:
  ~Character() = default;
};

}  // namespace korvane
