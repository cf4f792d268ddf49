#pragma once

#include <vector>

#include "engine/label.h"
#include "engine/routine.h"

// Darkens and blocks the whole screen but for a few framed windows. Rectangles are in the space of the canvas root.
namespace korvane {

// The thickness of a frame.
inline constexpr float SpotLine = 9;

// A rectangle to leave open, with the anchor of what it shows: the point of the screen that both move with.
struct SpotWindow {
  SpotWindow(Rect rect, Vec2 anchor = Middle) : rect(rect), anchor(anchor) {}

  Rect rect;
  Vec2 anchor;
};

// Builds the overlay in `container`, which covers the root, reusing the parts that an earlier call left there. It
// follows a change of the screen's size by itself, as long as that takes no window past another.
void Spotlight(const Node& container, float darkness, const std::vector<SpotWindow>& windows);
// Alternates the frames between two colours, starting with `a`, and leaves them green.
Routine BlinkFrames(Node container, Color a, Color b, float seconds);

// The window for a node alone, for a node with all that is active below it, and for the text that a label shows.
Rect RectOf(const Node& node, float margin);
Rect Around(const Node& node, float margin);
Rect AroundText(const Label& label, float margin);

// Boxes that cover all of `screen` but the windows, and do not overlap.
std::vector<Rect> ShadeBoxes(Rect screen, std::vector<Rect> windows);

}  // namespace korvane
