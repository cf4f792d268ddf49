#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "app/game.h"
#include "support/harness.h"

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

  // What the next launch is built with. It has a lock for developer codes, and no server.
  BuildSettings settings;

 private:
  void Launch();

  std::filesystem::path folder;
  std::unique_ptr<Game> game;
};

}  // namespace korvane
