#pragma once

#include <string>

#include "engine/node.h"

// The plain shapes that the faces are furnished with, placed from the bottom-left corner of their parent.
namespace korvane {

class Kit;

Node Box(const Node& parent, std::string name, Color color, Vec2 corner, Vec2 size);
Node Dot(const Kit& kit, const Node& parent, Color color, Vec2 center, float diameter);
// A point that groups the pieces which move together.
Node Holder(const Node& parent, std::string name, Vec2 at = {});

}  // namespace korvane
