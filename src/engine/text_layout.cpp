/*
 * Turns tagged text into glyph positions in a box. Measure gives each character its size and
 * advance, BreakLines splits them into lines, and LayOutText repeats the split at smaller sizes
 * for best fit, then places the lines from the top down. Measuring happens once at full size;
 * `shrink` is applied to the box for breaking and to the results for placing.
 */
#include "engine/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/font.h"

namespace korvane {
namespace {

constexpr int SmallestFit = 10;
// A box made from a text's own measures must hold that text, rounding or not.
constexpr float Slack = 0.01f;

// A character with its measures at the label's full font size.
struct Measured {
  StyledCharacter styled;
  float fontSize = 0;
  float advance = 0;
  float kerning = 0;
};

struct Line {
  std::span<const Measured> characters;
  float width = 0;
  float fontSize = 0;
};

// Lines at full font size. Best fit shrinks them all by one factor, which is the same as widening the box.
struct Paragraph {
  std::vector<Line> lines;
  float totalFontSize = 0;
  bool cutsAWord = false;
};

std::vector<Measured> Measure(const Font& font, std::string_view text, const TextStyle& style) {
  std::vector<Measured> measured;
  char32_t previous = '\n';
  for (const StyledCharacter& styled : ParseText(text, style.rich)) {
    const auto size = static_cast<float>(styled.size.value_or(style.fontSize));
    measured.push_back(
        {styled, size, size * font.Advance(styled.character), size * font.Kerning(previous, styled.character)});
    previous = styled.character;
  }
  return measured;
}

// The first character's kerning is left out, as its neighbour is on another line. An empty line
// takes the given size and so keeps its height.
Line MakeLine(std::span<const Measured> characters, float sizeWhenEmpty) {
  Line line{characters, 0, characters.empty() ? sizeWhenEmpty : 0};
  for (const Measured& character : characters) {
    line.width += character.advance + (&character == characters.data() ? 0 : character.kerning);
    line.fontSize = std::max(line.fontSize, character.fontSize);
  }
  return line;
}

// With a width of 3 and advances of 1, "ab cd" overflows at c: the line ends at the gap as "ab",
// the blank is skipped and c is measured again on the next line.
Paragraph BreakLines(std::span<const Measured> text, float fontSize, float maxWidth) {
  Paragraph paragraph;
  const auto isBlank = [&](std::size_t i) { return i < text.size() && text[i].styled.character == ' '; };
  const auto addLine = [&](std::size_t begin, std::size_t end) {
    paragraph.totalFontSize +=
        paragraph.lines.emplace_back(MakeLine(text.subspan(begin, end - begin), fontSize)).fontSize;
  };

  std::size_t begin = 0;
  std::size_t lastGap = 0;  // where the latest run of blanks starts
  float width = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (isBlank(i) && i > begin && !isBlank(i - 1)) lastGap = i;
    width += text[i].advance + (i > begin ? text[i].kerning : 0);
    if (text[i].styled.character == '\n') {
      addLine(begin, i++);
    } else if (width <= maxWidth + Slack || isBlank(i) || i == begin) {
      // Blanks may hang over the edge, and the first character of a line is taken however wide, or
      // the loop would not advance.
      ++i;
      continue;
    } else if (lastGap > begin) {
      addLine(begin, lastGap);
      for (i = lastGap; isBlank(i);) ++i;
    } else {
      addLine(begin, i);
      paragraph.cutsAWord = true;
    }
    begin = i;
    width = 0;
  }
  // Also adds the empty line of an empty text or after a final newline.
  addLine(begin, text.size());
  return paragraph;
}

}  // namespace

TextLayout LayOutText(const Font& font, std::string_view text, const TextStyle& style, Vec2 box) {
  const std::vector<Measured> measured = Measure(font, text, style);
  const auto fullSize = static_cast<float>(std::max(style.fontSize, 1));

  Paragraph paragraph;
  float shrink = 1;
  const auto height = [&] { return paragraph.totalFontSize * shrink * font.LineHeight(); };
  for (float size = fullSize;; --size) {
    shrink = size / fullSize;
    // From size 20 down to 10, shrink is 0.5, so a box 100 wide breaks lines at 200.
    paragraph = BreakLines(measured, fullSize, style.wrap ? box.x / shrink : std::numeric_limits<float>::infinity());
    if (!style.bestFit || size <= SmallestFit || (height() <= box.y + Slack && !paragraph.cutsAWord)) break;
  }
  // Even the last size tried is too high: lines go from the end, but one stays.
  while (style.bestFit && height() > box.y + Slack && paragraph.lines.size() > 1) {
    paragraph.totalFontSize -= paragraph.lines.back().fontSize;
    paragraph.lines.pop_back();
  }

  // Alignment 0 puts the text at the bottom, 1 at the top. In a box 100 high, centred text of
  // height 40 has its top at 70.
  float top = (box.y - height()) * style.alignment.y + height();
  const Vec2 start{box.x * style.alignment.x, top};
  TextLayout layout{.bounds = {start, start}};
  // Splits the spare height evenly: with line height 1.2, ascent 0.9 and descent 0.2, the baseline
  // is 0.95 below the top.
  const float baseline = (font.LineHeight() + font.Ascent() - font.Descent()) / 2;
  for (const Line& line : paragraph.lines) {
    Vec2 pen{(box.x - line.width * shrink) * style.alignment.x, top - line.fontSize * shrink * baseline};
    top -= line.fontSize * shrink * font.LineHeight();
    layout.bounds = layout.bounds.Including({pen.x, top}).Including({pen.x + line.width * shrink, top});
    for (const Measured& character : line.characters) {
      if (&character != line.characters.data()) pen.x += character.kerning * shrink;
      layout.glyphs.push_back({character.styled, pen, character.fontSize * shrink, character.advance * shrink});
      pen.x += character.advance * shrink;
    }
  }
  return layout;
}

}  // namespace korvane
