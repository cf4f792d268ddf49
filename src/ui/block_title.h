#pragma once

#include <string_view>
#include <vector>

#include "engine/node.h"

namespace korvane {

class Kit;

// Spells `lines` in blocks on a grid of pitch `size`, in a rainbow within a rim of darker blocks. The font holds only
// the letters of the game's name.
Node BlockTitle(const Kit& kit, const Node& parent, Vec2 center, float size, Color outline,
                const std::vector<std::string_view>& lines);

}  // namespace korvane
