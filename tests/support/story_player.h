#pragma once

#include <functional>
#include <string_view>

#include "model/blocky.h"
#include "support/player.h"

namespace korvane {

// What the little block has been through on the first slot.
struct StorySoFar {
  int trust = 0;
  int deaths = Blocky::Awake;
  bool open = true;
  int reads = 0;
  bool named = true;
  int face = 0;
  bool ended = false;
};

// A player in the middle of the story. He starts on the first slot's menu.
class StoryPlayer : public Player {
 public:
  static constexpr int TwoEyes = 0x42;
  static constexpr int WholeFace = 0x142;

  explicit StoryPlayer(const StorySoFar& past, HarnessSetup setup = {});

  Zizov& Him() { return GetGame().zizov; }
  // The lines of the message log, each followed by a line break.
  std::string Log();
  // Empty when no bubble shows.
  std::string Bubble();

  // Ends with play live, under plain rules whose target is out of reach.
  void PlayStory();
  // Gives his block on the board two armors.
  void WearTwoArmors();
  // Drags his piece from the tray and lets it go over a node.
  void DropHimOn(const Node& place);

  // For what he does only now and then: sets up the board and places a single block at `cell`, over and over, until
  // `begun` holds as the turn ends. What he has begun is still to be seen.
  void MoveUntil(std::string_view board, const std::function<bool()>& begun, GridPos cell = {7, 7});
  // Likewise, until he comes out to say one of these lines.
  void MoveUntilVisit(std::string_view board, LineTable lines);
};

}  // namespace korvane
