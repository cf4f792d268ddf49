#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/player.h"

namespace korvane {

// Does whatever comes to its seeded mind, at any moment, and now and then looks whether the game is still sound.
class Monkey {
 public:
  Monkey(std::uint64_t seed, const std::function<void(Guard& store)>& fill);

  // One gesture or event, and a little time. Returns what it found wrong afterwards, if anything.
  std::string Act();
  std::uint64_t Frames();

 private:
  void PlayOn();
  void PlayBoard();
  void PlayPuzzle();
  void PlaceAnywhere();
  void Pester();
  void TapAButton();
  void Fumble();
  void Interrupt();
  void Resize();
  void Restart();
  void Linger();

  std::string CharacterFault();
  std::string FaultAtRest();
  std::string FaultInMenus();
  bool HasWayOn();

  std::vector<Node> Buttons();
  Vec2 Anywhere();
  int LastingNodes(const Node& node);

  Rng rng;
  Player player;
  int nodesAtLaunch;
  std::uint64_t framesOfEarlierLaunches = 0;
};

}  // namespace korvane
