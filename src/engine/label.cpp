/*
 * Changes and measures the text that hangs on a node's graphic. Style and text setters drop the
 * stored layout, but only on a real change. The metrics of the drawn text come from LayoutIn, the
 * preferred ones from a separate layout with its own settings. On a node that is gone or has no
 * text, setters do nothing and getters answer defaults.
 */
#include "engine/label.h"

#include "engine/font.h"
#include "engine/node_data.h"
#include "engine/scene.h"

namespace korvane {
namespace {

TextData* TextOf(const Node& node) {
  NodeData* data = node.Data();
  return data && data->graphic ? data->graphic->text.get() : nullptr;
}

TextStyle StyleOf(const Node& node) {
  const TextData* text = TextOf(node);
  return text ? text->style : TextStyle();
}

template <typename Value>
const Label& Restyle(const Label& label, Value TextStyle::* field, Value value) {
  // Setting the same value again keeps the layout, so a caller may repeat it every frame at little
  // cost.
  if (TextData* text = TextOf(label); text && text->style.*field != value) {
    text->style.*field = value;
    text->layout.reset();
  }
  return label;
}

// The node must still exist. Callers make sure of that by finding its text first.
const Font& FontOf(const Node& node) {
  return node.Data()->scene->GetFont();
}

Vec2 SizeAtFullFont(const Label& label, bool wrap) {
  const TextData* text = TextOf(label);
  if (!text) return Vec2(0);
  // Best fit is left out, so the text is measured at its full size rather than shrunk.
  const TextStyle style{.fontSize = text->style.fontSize, .rich = text->style.rich, .wrap = wrap};
  return LayOutText(FontOf(label), text->text, style, label.Size()).bounds.Size();
}

}  // namespace

Label Label::New(std::string name, const Node& parent, int fontSize, Color color) {
  Label label(parent.NewChild(std::move(name)).SetImage(nullptr, color));
  // SetImage has just created the graphic that the text hangs on. Under a parent that is gone, the
  // label stays empty.
  if (label) label.Data()->graphic->text = std::make_unique<TextData>();
  return label.SetFontSize(fontSize);
}

const std::string& Label::Text() const {
  static const std::string none;
  const TextData* text = TextOf(*this);
  return text ? text->text : none;
}

const Label& Label::SetText(std::string newText) const {
  if (TextData* text = TextOf(*this); text && text->text != newText) {
    text->text = std::move(newText);
    text->layout.reset();
  }
  return *this;
}

int Label::FontSize() const {
  return StyleOf(*this).fontSize;
}
const Label& Label::SetFontSize(int size) const {
  return Restyle(*this, &TextStyle::fontSize, size);
}
const Label& Label::SetAlignment(Vec2 alignment) const {
  return Restyle(*this, &TextStyle::alignment, alignment);
}
const Label& Label::SetRichText(bool rich) const {
  return Restyle(*this, &TextStyle::rich, rich);
}
bool Label::Wraps() const {
  return StyleOf(*this).wrap;
}
const Label& Label::SetWrap(bool wrap) const {
  return Restyle(*this, &TextStyle::wrap, wrap);
}

const Label& Label::WrapIn(Vec2 box) const {
  SetSize(box);
  return SetWrap(true);
}

bool Label::HasBestFit() const {
  return StyleOf(*this).bestFit;
}
const Label& Label::Fit(Vec2 box) const {
  return Restyle(WrapIn(box), &TextStyle::bestFit, true);
}

float Label::PreferredWidth() const {
  return SizeAtFullFont(*this, false).x;
}
float Label::PreferredHeight() const {
  return SizeAtFullFont(*this, Wraps()).y;
}

Rect Label::TextBounds() const {
  const TextData* text = TextOf(*this);
  if (!text) return {};
  const Rect box = LocalRect();
  const Rect bounds = text->LayoutIn(FontOf(*this), box.Size()).bounds;
  // Layout coordinates count from the box's min corner. With box.min.x at -100, text from 30 to
  // 170 lies at -70 to 70.
  return {box.min + bounds.min, box.min + bounds.max};
}

std::optional<Vec2> Label::CharacterCenter(int index) const {
  const TextData* text = TextOf(*this);
  if (!text) return std::nullopt;
  const Font& font = FontOf(*this);
  const Rect box = LocalRect();
  for (const PlacedGlyph& glyph : text->LayoutIn(font, box.Size()).glyphs) {
    if (glyph.styled.index != index) continue;
    // The centre is half the advance and half of ascent minus descent away from the pen. With 0.8
    // and 0.2 at size 40, that adds 12 to y.
    return ToWorld(box.min + glyph.pen + Vec2(glyph.advance, (font.Ascent() - font.Descent()) * glyph.fontSize) / 2.0f);
  }
  return std::nullopt;
}

}  // namespace korvane
