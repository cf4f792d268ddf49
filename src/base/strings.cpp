/*
 * Cuts and rewrites texts and reads numbers from them. ParseInt and ParseReal share one template,
 * which trims the text and leaves the reading to std::from_chars, so no locale plays a part. A
 * text that is not a number gives an empty optional, not an exception.
 */
#include "base/strings.h"

#include <charconv>
#include <cmath>

namespace korvane {
namespace {

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  constexpr std::string_view Spaces = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(Spaces);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(Spaces) - first + 1);
  // from_chars accepts a minus but no plus. "+-5" keeps its plus and is refused, where dropping it
  // would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12px" stops at the p and is refused, as is a number too large for its type.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (auto cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
    parts.push_back(text.substr(0, cut));
    text.remove_prefix(cut + 1);
  }
  parts.push_back(text);
  return parts;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // Searching goes on behind the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty, since that matches everywhere.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}

std::optional<double> ParseReal(std::string_view text) {
  const auto number = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which are dropped here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace korvane
