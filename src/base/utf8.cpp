/*
 * Decodes UTF-8 into code points, counts, cuts or changes those, and encodes the result again.
 * Decode and Encode carry nearly everything else, while utf8proc supplies the categories and the
 * case of each character. A character here is one code point, so a letter followed by a combining
 * accent counts as two.
 */
#include "base/utf8.h"

#include <utf8proc.h>

namespace korvane::Utf8 {
namespace {

constexpr char32_t Replacement = 0xFFFD;

utf8proc_category_t CategoryOf(char32_t character) {
  return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool IsSpace(char32_t character) {
  const auto category = CategoryOf(character);
  // Unicode files tab to carriage return under control characters, so the separator categories
  // alone would miss them.
  return (character >= '\t' && character <= '\r') ||
         (category >= UTF8PROC_CATEGORY_ZS && category <= UTF8PROC_CATEGORY_ZP);
}

std::string Map(std::string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
  std::u32string characters = Decode(text);
  // Each code point becomes exactly one other, so a capital form that needs two letters cannot
  // come out of this.
  for (char32_t& character : characters) character = change(static_cast<utf8proc_int32_t>(character));
  return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto bytes =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    characters += bytes > 0 ? static_cast<char32_t>(character) : Replacement;
    // utf8proc reports a malformed sequence with a negative number. Skipping a single byte then
    // keeps the loop moving and loses no good character behind it: A, 0xFF, B gives three
    // characters.
    text.remove_prefix(bytes > 0 ? bytes : 1);
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
  }
  return text;
}

int Length(std::string_view text) {
  return static_cast<int>(Decode(text).size());
}

std::string FirstCharacters(std::string_view text, int count) {
  // A count past the end keeps the whole text.
  return Encode(Decode(text).substr(0, count));
}

std::string Upper(std::string_view text) {
  return Map(text, utf8proc_toupper);
}

std::string Lower(std::string_view text) {
  return Map(text, utf8proc_tolower);
}

std::string Trim(std::string_view text) {
  const std::u32string characters = Decode(text);
  std::u32string_view kept = characters;
  while (!kept.empty() && IsSpace(kept.front())) kept.remove_prefix(1);
  while (!kept.empty() && IsSpace(kept.back())) kept.remove_suffix(1);
  return Encode(kept);
}

bool IsLetter(char32_t character) {
  const auto category = CategoryOf(character);
  // The letter categories (upper, lower, title, modifier, other) are consecutive, so letters of
  // scripts without case count too.
  return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

}  // namespace korvane::Utf8
