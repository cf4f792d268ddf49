/*
 * Tests text layout and labels with the harness's font. Lines lays a text out and turns the glyphs
 * back into a string, so expected breaks and surviving tags can be written as plain text. The
 * label tests instead measure the drawn bounds against the label's box. Tags appear on both sides:
 * well-formed ones vanish from the drawn text, while anything else is drawn as it stands.
 */
#include <gmock/gmock.h>

#include "engine/text_layout.h"
#include "support/harness.h"

namespace korvane {
namespace {

class TextTest : public testing::Test, public Harness {
 protected:
  // The drawn characters, with a bar between lines.
  std::string Lines(std::string_view text, TextStyle style, Vec2 box) {
    std::u32string lines;
    const auto glyphs = LayOutText(GetEngine().font, text, style, box).glyphs;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      // Glyphs on one line share the height of their pen whatever their size, so a change of
      // height means a new line.
      if (i > 0 && glyphs[i].pen.y != glyphs[i - 1].pen.y) lines += '|';
      lines += glyphs[i].styled.character;
    }
    return Utf8::Encode(lines);
  }
};

TEST_F(TextTest, LinesBreakAtBlanksAndTagsTakeNoRoom) {
  // Every digit is 55.6 wide at this size and a blank half that, so a line holds five digits.
  const std::pair<const char*, const char*> cases[] = {
      {"12 34 56", "12 34|56"},
      {"123   456", "123|456"},
      {"12 34\u00A056", "12|34\u00A056"},
      {"2345678", "23456|78"},
      {"1\n2", "1|2"},
      {"<color=#FFD60A80>234</color><size=50>5678</size>", "2345678"},
      {"<b>", "<b>"},
      {"2<3", "2<3"},
  };
  // "12 34" is 4 digits and a blank, 250.2 wide, and fits into 280. A no-break space gives no
  // place to break, so "34" and "56" move down together. The tagged line is 3 x 55.6 + 4 x 27.8 =
  // 278 and fits only if its tags have no width.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(text, {.fontSize = 100, .wrap = true}, {280, 100}), lines);
}

TEST_F(TextTest, MalformedTagsStayAsText) {
  for (const char* text :
       {"</size>", "<size=0>", "<size=99999>", "<size=4", "<color=#12345>", "<color=#GGGGGG>", "<>"}) {
    EXPECT_EQ(Lines(text, {}, {100, 100}), text);
  }
  // With rich off, even a well-formed tag is drawn.
  EXPECT_EQ(Lines("<size=40>a", {.rich = false}, {100, 100}), "<size=40>a");
}

TEST_F(TextTest, BestFitShrinksOnlyWhatDoesNotFitAndKeepsWordsWhole) {
  const Label label = Label::New("Label", Root(), 60, White).Fit({400, 150});
  // "OK" fits as it is, so its width must equal the width at the full size of 60.
  EXPECT_FLOAT_EQ(label.SetText("OK").TextBounds().Size().x, label.PreferredWidth());

  for (const char* text :
       {"UN BLOC APPARAÎT SUR LA GRILLE APRÈS CHAQUE SWIPE", "A\nB\n<size=90>C</size>", "RECOMMENCERAIT"}) {
    const Rect drawn = label.SetText(text).TextBounds();
    EXPECT_TRUE(label.LocalRect().Contains(drawn.min) && label.LocalRect().Contains(drawn.max)) << text;
    // The text must fill more than nine tenths of the box in one direction, 360 of 400 or 135 of
    // 150, which bounds how far it may shrink.
    EXPECT_TRUE(drawn.Size().x > 360 || drawn.Size().y > 135) << text << " shrank more than it had to";
  }
  // Still the last text of the loop, a single long word: a height below 60 shows that it was
  // shrunk onto one line instead of being split.
  EXPECT_LT(label.TextBounds().Size().y, 60);
}

TEST_F(TextTest, PositionsCountCharactersAndFollowTheAlignment) {
  const Label label = Label::New("Label", Root(), 100, White).SetText("É<color=#FFFFFF>U</color>É");
  // The É counts as one character and the opening tag as 15, which puts the U at 16. Between two
  // equal letters it stands in the middle of the label.
  EXPECT_LT(Length(*label.CharacterCenter(16) - label.WorldPosition()), 0.1f);
  // Position 1 is the tag's '<', which is not drawn and so has no centre.
  EXPECT_FALSE(label.CharacterCenter(1));
  EXPECT_FLOAT_EQ(label.SetAlignment(BottomCenter).TextBounds().min.y, -50);
}

TEST_F(TextTest, TheFontHasEveryCharacterThatFrenchNeeds) {
  const Font& font = GetEngine().font;
  // U+10FFFF is a noncharacter in Unicode, so its picture is the one the font gives for a missing
  // glyph. A letter that yields the same picture is not in the font.
  const auto missing = font.Rasterize(U'\U0010FFFF', 30).coverage;
  for (const char32_t character : std::u32string_view(U"ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸàâæçéèêëîïôœùûüÿ…·\u00A0")) {
    EXPECT_NE(font.Rasterize(character, 30).coverage, missing) << static_cast<int>(character);
  }
}

}  // namespace
}  // namespace korvane
