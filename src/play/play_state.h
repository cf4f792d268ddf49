#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/grid.h"
#include "engine/node.h"
#include "model/board.h"
#include "model/challenge.h"
#include "model/shapes.h"

namespace korvane {

inline constexpr int TraySlots = 3;

// A piece that waits in the tray.
struct Piece {
  Shape shape;
  int color = 0;
  bool armored = false;
  int slot = 0;
  int first = 0;  // the index in `shape` of the cell that FirstBlock() shows
  Node rt{};
  bool blocky = false;  // it is the story character

  // For the story character, his body.
  Node FirstBlock() const;
};

using TrayPieces = std::array<std::optional<Piece>, TraySlots>;

// What the tutorial lets the player do.
enum class TutorialStep { Off, Place, Swipe, Message };

// Everything about the game under way that more than one class reads or writes.
struct PlayState {
  // Which game: the menus set these before they start one.
  int slot = 0;
  bool endless = false;
  bool story = false;
  EndlessMode mode = EndlessMode::Classic;
  int level = 0;
  int best = 0;  // the slot's record in `mode`

  Challenge rules;
  Board board;
  Grid<Node> views;  // one for each block of the board, whenever play is at rest
  TrayPieces tray;
  std::optional<int> dragging;  // the slot whose piece is under the finger

  // A game is under way and no card or question covers it.
  bool playing = false;
  // A turn or a scripted scene runs: the pointer waits, the clock does not.
  bool busy = false;
  // The clears of a swipe are running, so a death now is an accident.
  bool sliding = false;

  int score = 0;
  int tilts = 0;  // swipes in hand
  int swipesUsed = 0;
  int deals = 0;
  int lastLines = 0;
  bool goalMet = false;
  std::vector<int> colorsDone;
  bool runSaved = false;  // the one save of this game is spent

  float timeLeft = 0;
  // Seconds for which the clock still shows that time was won, or stolen.
  float timerFlash = 0;
  float timerStolen = 0;

  TutorialStep tuto = TutorialStep::Off;
  int tutoSlot = 0;
  std::optional<GridPos> tutoTarget;

  // The story character. His cell is -1, -1 while he is not on the board, as in a saved run.
  int bx = -1;
  int by = -1;
  int trust = 0;
  int deaths = 0;
  bool storyOpen = false;
  bool guest = false;
  bool blockyDue = false;   // he is owed a place in the tray
  bool armor2 = false;      // he wears a second armor
  bool experiment = false;  // he waits for a swipe down
  bool goalUTaken = false;  // he took a letter of the goal for his mouth
  // His figure while it wanders under the broken floor. A win waits until he has found what is there.
  Node inspector;
  bool winWaits = false;

  bool CanBeSaved() const { return endless || story; }
  std::optional<GridPos> BlockyCell() const;
  void SetBlockyCell(std::optional<GridPos> cell);
  // His block on the board, if he has one.
  Node BlockyView() const;
  // The slot in which he waits.
  std::optional<int> BlockySlot() const;
  // No piece is left in the tray; he does not count as one.
  bool TrayEmpty() const;
};

}  // namespace korvane
