#pragma once

#include <optional>
#include <string>

#include "base/grid.h"

namespace korvane {

struct PlayState;

enum class Outcome { Won, TimeUp, DeadEnd, NoMoves };

// What the rules make of a game between two turns.
namespace Referee {

bool SwipeAllowed(const PlayState& state, Direction direction);
bool CanSwipe(const PlayState& state);
bool GoalReached(const PlayState& state);
// How the game is lost, if it is. One that drops its own pieces is lost only when a drop finds no room.
std::optional<Outcome> Loss(const PlayState& state);
std::string Hint(const PlayState& state);

}  // namespace Referee

}  // namespace korvane
