// A label's text: parsed, laid out and turned into vertices.

#include <algorithm>

#include "base/utf8.h"
#include "engine/render/painter.h"
#include "engine/text_layout.h"
#include "fuzzing/fuzz.h"
#include "support/harness.h"

namespace korvane {
namespace {

constexpr int FontSize = 24;
constexpr Vec2 Box{300, 120};
// Slack for rounding in the sums of glyph positions, in the same units as the box.
constexpr float Rounding = 0.1f;

bool IsInk(char32_t character) {
  return character != ' ' && character != '\n';
}

bool IsFinite(Vec2 point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

void CheckParsing(std::string_view text) {
  const std::u32string characters = Utf8::Decode(text);
  Require(ParseText(text, false).size() == characters.size(), "plain text has no tags");
  int next = 0;
  // `next` is the first place not yet accounted for. If "<b>a" loses its tag, the first character
  // left has index 3 while next is 0, so place 0 must hold '<' and place 2 must hold '>'.
  for (const StyledCharacter& styled : ParseText(text, true)) {
    Require(styled.index >= next && characters.at(styled.index) == styled.character, "characters keep their places");
    Require(styled.index == next || (characters[next] == '<' && characters[styled.index - 1] == '>'), "only tags go");
    // A character without a size of its own falls back on FontSize, so only sizes set by tags are
    // really tested.
    Require(styled.size.value_or(FontSize) > 0, "a size is positive");
    next = styled.index + 1;
  }
}

void CheckLayout(const Font& font, std::string_view text, const TextStyle& style) {
  const TextLayout layout = LayOutText(font, text, style, Box);
  Require(IsFinite(layout.bounds.min) && IsFinite(layout.bounds.max), "the bounds are finite");
  // Spaces and line breaks are not counted on either side, so the layout is free to drop them.
  const auto placed = std::ranges::count_if(layout.glyphs, IsInk, [](auto& glyph) { return glyph.styled.character; });
  const auto written = std::ranges::count_if(ParseText(text, true), IsInk, &StyledCharacter::character);
  Require(style.bestFit ? placed <= written : placed == written, "only best fit cuts a text");

  const PlacedGlyph* previous = nullptr;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // The point takes its x from the bounds themselves, so only the height of the pen is tested.
    Require(layout.bounds.Grown(Rounding).Contains({layout.bounds.min.x, glyph.pen.y}), "a line is within the bounds");
    // The y axis points up: a glyph on the same line has the same y, and one on a later line a
    // smaller y.
    Require(!previous || (previous->styled.index < glyph.styled.index && glyph.pen.y <= previous->pen.y),
            "the text runs forward and down");
    // The first glyph of a line may stick out, since one that is wider than the box would fit on
    // no other line either. Blanks may too, and so may everything when wrapping is off.
    const bool mayOverflow =
        !style.wrap || !IsInk(glyph.styled.character) || !previous || glyph.pen.y < previous->pen.y;
    Require(mayOverflow || glyph.pen.x + glyph.advance <= Box.x + Rounding, "a wrapped line stays in its box");
    previous = &glyph;
  }
}

void CheckVertices(const DrawList& list) {
  int side = Atlas::FirstSize;
  std::size_t quads = 0;
  for (const Batch& batch : list.batches) {
    // A batch without a new size draws from the atlas as the batch before left it, so the side is
    // carried along. Patches are held against the size of their own batch: with a side of 256, one
    // that is 64 wide may start at x 192 but not at 193.
    side = batch.newAtlasSize.value_or(side);
    quads += batch.quadCount;
    for (const auto& [origin, bitmap] : batch.patches) {
      Require(origin.x + bitmap.width <= side && origin.y + bitmap.height <= side, "a patch lies within the atlas");
    }
  }
  Require(quads == list.quads.size(), "every quad is in a batch");
  for (const Quad& quad : list.quads) {
    for (const Vertex& vertex : quad) {
      Require(IsFinite(vertex.position), "a vertex is somewhere");
      Require(Rect{Vec2(0), Vec2(1)}.Contains(vertex.uv), "it reads from within the atlas");
      // With premultiplied alpha each colour channel is already scaled by alpha, so none can
      // exceed it.
      Require(std::max({vertex.color.r, vertex.color.g, vertex.color.b}) <= vertex.color.a, "it is premultiplied");
    }
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  CheckParsing(input);

  Harness harness;
  const Scene& scene = harness.GetEngine().scene;
  CheckLayout(scene.GetFont(), input, {.fontSize = FontSize});
  for (const bool bestFit : {false, true}) {
    CheckLayout(scene.GetFont(), input, {.fontSize = FontSize, .alignment = TopLeft, .wrap = true, .bestFit = bestFit});
  }

  // A text at rest and one that is being scaled get their glyphs in different ways.
  for (const float scale : {1.0f, 1.3f}) {
    // Both labels stay in the scene, so a single Paint covers the two scales and they share one
    // atlas.
    Label::New("Text", scene.Root(), FontSize, White).SetText(std::string(input)).WrapIn(Box).SetScale(scale);
  }
  CheckVertices(Painter().Paint(scene));
}

}  // namespace korvane
