#pragma once

#include <string>

#include "model/challenge.h"

// What a save slot holds as a whole: how far it has come, and how it is made and erased.
namespace korvane {

class Guard;
namespace Cheats {
struct Result;
}

// The challenge level to play next; below 1 in an empty slot.
int SlotLevel(const Guard& guard, int slot);
int StoryLevel(const Guard& guard, int slot);
bool Unlocked(const Guard& guard, int slot, EndlessMode mode);
// The name that the player gave it, else a numbered one.
std::string SlotName(const Guard& guard, int slot);

// Starts a slot afresh, with the name and the head start that were typed. Both flush the store.
void CreateSlot(Guard& guard, int slot, const Cheats::Result& typed);
void EraseSlot(Guard& guard, int slot);

}  // namespace korvane
