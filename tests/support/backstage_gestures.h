#pragma once

#include "support/player.h"

// The ways into the backstage. Each starts on the home screen, and uses the first slot.
namespace korvane {

inline constexpr int AllFreed = (1 << Captives::Count) - 1;

// Starts a story level with a score goal, and swipes the little block through the floor in column 5. Ends when he has
// begun to wander.
void FallThroughFloor(Player& player);
// Opens the hub of a slot on which the backstage was found, with these captives' bits set.
void EnterHub(Player& player, int freed = 0);

}  // namespace korvane
