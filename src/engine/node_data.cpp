/*
 * Works out a node's rectangle and transform from its parent's, up to the root, afresh at each
 * call, and caches text layouts.
 */
#include "engine/node_data.h"

namespace korvane {

const TextLayout& TextData::LayoutIn(const Font& font, Vec2 box) const {
  // Only the box is compared, so a change of text or style must reset `layout`.
  if (!layout || layoutBox != box) {
    layout = LayOutText(font, text, style, box);
    layoutBox = box;
  }
  return *layout;
}

Rect NodeData::RectWithin(const Rect& parentRect) const {
  const Vec2 full = SizeWithin(parentRect);
  return {-pivot * full, (1.0f - pivot) * full};
}

Affine NodeData::ToParent(const Rect& parentRect) const {
  // Anchors at 0 and 1 with a pivot of 0.25 put this a quarter of the way across the parent.
  const Vec2 anchor = parentRect.min + (anchorMin + (anchorMax - anchorMin) * pivot) * parentRect.Size();
  const Vec2 stretch = scale + scaleSpring.offset;
  const Vec2 right = rotation == 0 ? Vec2(1, 0) : Heading(rotation);
  return {right * stretch.x, Vec2(-right.y, right.x) * stretch.y, anchor + position + positionSpring.offset};
}

Rect NodeData::ParentRect() const {
  return parent ? parent->LocalRect() : Rect{};
}

Affine NodeData::ToWorld() const {
  const Affine toParent = ToParent(ParentRect());
  return parent ? parent->ToWorld() * toParent : toParent;
}

}  // namespace korvane
