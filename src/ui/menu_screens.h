#pragma once

#include <string>

namespace korvane {

class Kit;
struct Screens;

// The share of BuildUI that lies outside play: the slot menu, and within it the options, the home screen and its
// dialogs.
void BuildMenus(Screens& screens, Kit& kit, const std::string& version);

}  // namespace korvane
