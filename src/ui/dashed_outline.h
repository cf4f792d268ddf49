#pragma once

#include "engine/node.h"
#include "model/cell_mask.h"

namespace korvane {

// Traces the border of a set of cells with dashes named `name`. `centerOf` gives a cell's place in `parent`.
void DashedOutline(const std::string& name, const Node& parent, CellMask cells, Color color, Vec2 (*centerOf)(GridPos));

}  // namespace korvane
