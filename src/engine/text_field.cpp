/*
 * Edits a line of text from the keyboard and shows its end in a label. Step applies what was typed
 * to the characters, and Refresh fits them to the label, then places the caret.
 */
#include "engine/text_field.h"

#include "engine/keyboard.h"

namespace korvane {
namespace {

constexpr float CaretWidth = 4;
constexpr float Margin = 24;
constexpr float BlinkPeriod = 1.1f;

}  // namespace

TextField::TextField(Label label, Label placeholder, int characterLimit)
    : label(label.SetRichText(false)),
      placeholder(std::move(placeholder)),
      caret(label.NewChild("Caret").SetImage(nullptr, label.GetColor()).SetSize({CaretWidth, label.FontSize()})),
      characterLimit(characterLimit) {
  Refresh();
}

std::string TextField::Text() const {
  return Utf8::Encode(characters);
}

void TextField::Clear() {
  characters.clear();
  Refresh();
}

bool TextField::Step(Keyboard& keyboard, float delta) {
  if (!label.IsShown()) return false;
  keyboard.Listen();
  const std::size_t enter = keyboard.Typed().find(Keyboard::Enter);
  // Without Enter the position is npos, and substr takes everything.
  for (const char32_t typed : keyboard.Typed().substr(0, enter)) {
    if (typed == Keyboard::Backspace && !characters.empty()) characters.pop_back();
    if (typed >= ' ' && std::ssize(characters) < characterLimit) characters += typed;
  }
  sinceEdit += delta;
  if (!keyboard.Typed().empty()) Refresh();
  // Lit for the first 0.55 of each 1.1 seconds. Refresh restarts the count, so the caret shows
  // right after typing.
  caret.SetEnabled(Fraction(sinceEdit / BlinkPeriod) < 0.5f);
  return enter != std::u32string::npos;
}

void TextField::Refresh() {
  std::u32string_view shown = characters;
  // Drops characters from the front of the view only, so the full text survives. A label 300 wide
  // leaves 252 for text.
  while (label.SetText(Utf8::Encode(shown)).PreferredWidth() > label.Size().x - 2 * Margin && !shown.empty()) {
    shown.remove_prefix(1);
  }
  placeholder.SetEnabled(characters.empty());
  const float x =
      characters.empty() ? placeholder.TextBounds().min.x - 2 * CaretWidth : label.TextBounds().max.x + CaretWidth;
  caret.SetPosition({x, 0});
  sinceEdit = 0;
}

}  // namespace korvane
