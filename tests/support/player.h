#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace korvane {

// Plays the real game, without its music and on a store of its own.
class Player : public Harness {
 public:
  // `fill` writes what an earlier launch would have left in the store.
  explicit Player(HarnessSetup setup = {}, const std::function<void(Guard& store)>& fill = {});
  ~Player() override;

  Game& GetGame() { return *game; }
  PlayState& State() { return game->state; }
  Guard& Store() { return game->guard; }
  const Screens& View() { return game->screens; }

  // Ends the game without warning, so that whatever it has not flushed is lost, and starts it again.
  void Relaunch();

  // Presses at the middle of a node; whatever lies on top there takes the press.
  void TapOn(const Node& node);
  // Each starts on the home screen and ends on the slot's menu.
  void OpenSlot(int slot = 0);
  void NewSlot(std::string_view name = "", int slot = 0);
  // The options are those of a developer code, such as "-lvl30-m".
  void NewDevSlot(std::string_view options, int slot = 0);

  // Each starts on the home screen and ends with play live, in the first slot, as someone who knows the tutorials.
  void PlayLevel(int level);
  void PlayEndless(EndlessMode mode);
  // Taps the goal card away, and waits until play is live.
  void SkipIntro();
  // Replaces the board, and the tray if any piece is given. Both are drawn as in board_picture.h, a piece in as few
  // rows and columns as it needs ("2./22"), an empty slot as "". A Z is the story character.
  void Arrange(std::string_view board, const std::vector<std::string_view>& pieces = {});

  // Picks up a slot's piece and keeps it with its origin over a cell.
  void Hold(int slot, GridPos origin);
  // Begins a swipe's turn without waiting for its end.
  void Flick(Direction direction);
  // Waits until no turn runs.
  void Rest();
  // Whole moves, which end at rest. Like a person's, they may be refused.
  void Drag(int slot, GridPos origin);
  void Swipe(Direction direction);

  // How the blocks on screen differ from those of the board; empty when they do not.
  std::string ViewFaults();

  // What the next launch is built with. It has a lock for developer codes, and no server.
  BuildSettings settings;
  // What the next launch runs on: this desktop, unless it is given a Phone.
  std::shared_ptr<Device> device = std::make_shared<Device>();

 private:
  void Launch();
  void OpenSeasonedSlot(int level);

  TempFolder folder;
  std::unique_ptr<Game> game;
};

}  // namespace korvane
