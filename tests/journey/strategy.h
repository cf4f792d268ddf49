#pragma once

#include <optional>
#include <variant>

#include "play/play_state.h"

// How the bots choose their moves: from what a player can see, looking as far ahead as the tray goes.
namespace korvane {

enum class Aim {
  Win,
  // Clear lines through the story character.
  KillHim,
  // Keep him on the bottom row with armor to steal next to him, and be in no hurry to win.
  ArmorHim,
};

struct Placement {
  int slot = 0;
  GridPos origin;
};

// A direction is the one in which the blocks are to slide, whatever gesture that takes.
using Choice = std::variant<Placement, Direction>;

// None when the player can only wait.
std::optional<Choice> Choose(const PlayState& state, Aim aim);

}  // namespace korvane
