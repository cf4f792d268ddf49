#pragma once

#include <string>

#include "model/challenge.h"

// The captions that the menus and the heads-up display share, in the current language.
namespace korvane {

std::string LevelLabel(int level);
std::string ModeName(EndlessMode mode);

}  // namespace korvane
