#pragma once

#include <optional>
#include <string>

#include "engine/node.h"

namespace korvane {

// A node whose graphic is a text in the interface font. It starts out empty, centred both ways, free to overflow its
// rectangle, and honours <size=40> and <color=#RRGGBB[AA]> tags. Its metrics are right as soon as anything is set.
class Label : public Node {
 public:
  Label() = default;
  explicit Label(Node node) : Node(std::move(node)) {}

  static Label New(std::string name, const Node& parent, int fontSize, Color color);

  const std::string& Text() const;
  const Label& SetText(std::string text) const;
  // With best fit, the largest size.
  int FontSize() const;
  const Label& SetFontSize(int size) const;
  // Where the text lies in the rectangle: BottomCenter, MiddleLeft and so on.
  const Label& SetAlignment(Vec2 alignment) const;
  const Label& SetRichText(bool rich) const;
  bool Wraps() const;
  // Gives it a box and breaks its lines at the box's width.
  const Label& WrapIn(Vec2 box) const;
  const Label& SetWrap(bool wrap) const;
  bool HasBestFit() const;
  // Wraps it in the box and shrinks it until it fits there; what still overflows at the bottom is cut.
  const Label& Fit(Vec2 box) const;

  // The width of its longest line if nothing wrapped, at its full font size.
  float PreferredWidth() const;
  // The height that it needs in its present width, at its full font size.
  float PreferredHeight() const;
  // The box around the lines as they are drawn, in its local space.
  Rect TextBounds() const;
  // The world point at the centre of character `index` of Text(); none when that character is not drawn.
  std::optional<Vec2> CharacterCenter(int index) const;
};

}  // namespace korvane
