#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

// From a text with its tags to characters in their places.
namespace korvane {

class Font;

struct TextStyle {
  int fontSize = 14;
  Vec2 alignment{0.5f};
  bool rich = true;
  bool wrap = false;
  bool bestFit = false;
};

struct StyledCharacter {
  char32_t character = 0;
  // Its place in the text, counting the characters of tags too.
  int index = 0;
  // What the tags around it ask for.
  std::optional<int> size;
  // Replaces the label's red, green and blue, and multiplies its alpha.
  std::optional<Color> color;
};

// Whatever is not a well-formed tag stays as text.
std::vector<StyledCharacter> ParseText(std::string_view text, bool rich);

struct PlacedGlyph {
  StyledCharacter styled;
  // The left end of its baseline, from the box's bottom-left corner.
  Vec2 pen{0};
  float fontSize = 0;
  float advance = 0;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // Around the lines, from the box's bottom-left corner.
  Rect bounds;
};

TextLayout LayOutText(const Font& font, std::string_view text, const TextStyle& style, Vec2 box);

}  // namespace korvane
