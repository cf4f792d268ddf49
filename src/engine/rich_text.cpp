/*
 * Turns text into characters that each carry the size and colour in force where they stand, and
 * takes the tags out when the text is rich. ParseText walks the decoded characters and offers
 * OpenTags what looks like a tag. What it refuses stays in the text as it was written.
 */
#include <charconv>

#include "base/strings.h"
#include "base/utf8.h"
#include "engine/text_layout.h"

namespace korvane {
namespace {

constexpr int LargestSize = 500;
constexpr std::size_t LongestTag = std::string_view("<color=#RRGGBBAA>").size();

// Takes six or eight hexadecimal digits and nothing else. "FF000080" gives the colour FF0000 with
// alpha 128 / 255, about 0.5.
std::optional<Color> ParseColor(std::string_view digits) {
  std::uint32_t value = 0;
  const char* const end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  if (digits.size() == 6) return Color::Hex(value);
  if (digits.size() == 8) return Color::Hex(value >> 8).WithAlpha((value & 0xFF) / 255.0f);
  return std::nullopt;
}

// The tags that are open at some point of a text.
class OpenTags {
 public:
  // False when `tag`, what stands between the angle brackets, is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "/size") return Close(sizes);
    if (tag == "/color") return Close(colors);
    if (constexpr std::string_view Size = "size="; tag.starts_with(Size)) {
      const auto size = ParseInt(tag.substr(Size.size()));
      // A size that did not parse is an empty optional, which compares as less than 0 and so fails
      // here too.
      return size > 0 && size <= LargestSize && Open(sizes, size);
    }
    constexpr std::string_view Hue = "color=#";
    return tag.starts_with(Hue) && Open(colors, ParseColor(tag.substr(Hue.size())));
  }

  StyledCharacter Style(char32_t character, int index) const {
    return {character, index, Innermost(sizes), Innermost(colors)};
  }

 private:
  template <typename T>
  static bool Open(std::vector<T>& open, std::optional<T> value) {
    if (value) open.push_back(*value);
    return value.has_value();
  }

  template <typename T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  template <typename T>
  static std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::nullopt : std::optional(open.back());
  }

  // Sizes and colours are stacked apart, so their tags may overlap without nesting. A tag that is
  // never closed holds to the end of the text.
  std::vector<int> sizes;
  std::vector<Color> colors;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool rich) {
  const std::u32string characters = Utf8::Decode(text);
  std::vector<StyledCharacter> styled;
  OpenTags tags;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (rich && characters[i] == '<') {
      // Looking no further than the longest tag keeps a text full of lone '<' from being searched
      // to its end each time.
      const auto ahead = std::u32string_view(characters).substr(i, LongestTag);
      const auto close = ahead.find('>');
      if (close != ahead.npos && tags.Apply(Utf8::Encode(ahead.substr(1, close - 1)))) {
        i += close;
        continue;
      }
    }
    // The index counts the tags' characters too: in "a<size=20>b" the b has index 10.
    styled.push_back(tags.Style(characters[i], static_cast<int>(i)));
  }
  return styled;
}

}  // namespace korvane
