/*
 * Builds rectangles, discs and empty grouping nodes anchored to their parent's bottom-left corner;
 * a rectangle's pivot moves to its own bottom-left too, so its offset is that of its corner.
 */
#include "backstage/face_pieces.h"

#include "ui/kit.h"

namespace korvane {

Node Box(const Node& parent, std::string name, Color color, Vec2 corner, Vec2 size) {
  return NewRect(std::move(name), parent, color, size).SetPivot(BottomLeft).Anchor(BottomLeft, corner);
}

Node Dot(const Kit& kit, const Node& parent, Color color, Vec2 center, float diameter) {
  return kit.NewDisc("Dot", parent, color, diameter).Anchor(BottomLeft, center);
}

Node Holder(const Node& parent, std::string name, Vec2 at) {
  return parent.NewChild(std::move(name)).SetSize({}).Anchor(BottomLeft, at);
}

}  // namespace korvane
