#pragma once

#include "support/player.h"

// What the fuzzers that start the real game share.
namespace korvane {

// Waits until the player may move, tapping cards away. False if the game ends first.
bool AwaitTurn(Player& player);
// Places the first piece that fits, or else swipes, and requires that the game is sound afterwards.
void PlayAMove(Player& player);

}  // namespace korvane
