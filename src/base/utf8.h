#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8; these count and change them by characters. A malformed byte reads as U+FFFD.
namespace korvane::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
// Without the white space at both ends.
std::string Trim(std::string_view text);
bool IsLetter(char32_t character);

}  // namespace korvane::Utf8
