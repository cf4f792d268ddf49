#pragma once

#include <string>

#include "model/challenge.h"

namespace korvane {

class Guard;

// How levels and endless modes are called, in the language in force.
std::string LevelLabel(int level);
std::string ModeName(EndlessMode mode);

// The level that a slot's story has reached.
int StoryLevel(const Guard& guard, int slot);

}  // namespace korvane
