/*
 * Reads developer tokens from the text typed as a slot name. After a leading plus sign, the part
 * up to the first underscore is split into tokens and the rest is the name. Each token is stripped
 * of its options, and what remains must hash to the expected digest before those options count.
 * Accepted tokens add to one result, a later one overriding the values it sets again.
 */
#include "model/cheats.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <regex>
#include <vector>

#include "base/strings.h"
#include "base/utf8.h"
#include "model/blocky.h"

namespace korvane::Cheats {
namespace {

constexpr int MaxLevel = 9999;
constexpr int MaxRiddle = 16;

// Removes every match of `pattern` from the token, and returns what the pattern's group held in each.
std::vector<std::string> TakeOption(std::string& token, const char* pattern) {
  const std::regex option(pattern);
  std::vector<std::string> values;
  for (std::sregex_iterator match(token.begin(), token.end(), option), end; match != end; ++match) {
    values.push_back(match->str(1));
  }
  token = std::regex_replace(token, option, "");
  return values;
}

// Moves every option but the level from the token to the result.
void TakeOptions(std::string& token, Result& result) {
  for (const std::string& digits : TakeOption(token, R"(-rdl(\d+))")) {
    // Zero or a number that does not parse leaves the riddle as it was, and 20 becomes 16.
    if (const int riddle = ParseInt(digits).value_or(0); riddle > 0) result.riddle = std::min(riddle, MaxRiddle);
  }
  for (const std::string& value : TakeOption(token, R"(-t([pn]\d+))")) {
    if (const auto size = ParseInt(value.substr(1))) result.trust = Blocky::Clamp(value[0] == 'n' ? -*size : *size);
  }
  // The lookahead keeps these short options from biting off the start of a longer word.
  if (!TakeOption(token, "-ff(?![a-z])").empty()) result.finalForm = result.zizov = true;
  if (!TakeOption(token, "-m(?![a-z])").empty()) result.zizov = true;
}

// The level that the token asks for, 0 for none; nothing when its key word is wrong.
std::optional<int> Unlock(const std::string& token, std::string_view salt, std::string_view digest) {
  std::string keyWord = token;
  // The level may come as an option or as digits at the end of the key word. The option form is
  // tried first, and a match without an option gives 0, which leaves the level unset.
  const auto levels = TakeOption(keyWord, R"(-lvl(\d+))");
  if (Hash(keyWord, salt) == digest || Hash(keyWord + "-level", salt) == digest) {
    return levels.empty() ? 0 : ParseInt(levels.front()).value_or(0);
  }
  // For a token of digits alone, npos + 1 wraps round to 0, so the key word is empty and the whole
  // token is the number.
  const std::size_t digitsStart = token.find_last_not_of("0123456789") + 1;
  if (Hash(token.substr(0, digitsStart), salt) == digest) return ParseInt(token.substr(digitsStart)).value_or(0);
  return std::nullopt;
}

}  // namespace

Result Parse(std::string_view text, std::string_view salt, std::string_view digest) {
  if (!text.starts_with('+')) return {.name = std::string(text)};

  const std::size_t cut = text.find('_');
  // Without an underscore the name is empty, and the substr below takes the whole text as tokens.
  Result result{.name = cut == std::string_view::npos ? "" : std::string(text.substr(cut + 1))};
  for (std::string_view piece : Split(text.substr(0, cut), '+')) {
    if (piece.empty()) continue;
    std::string token = Utf8::Lower(Utf8::Trim(piece));
    // The options go into a copy, so a token that fails the check leaves no trace in the result.
    Result withToken = result;
    TakeOptions(token, withToken);
    const auto level = Unlock(token, salt, digest);
    if (!level) continue;
    if (*level > 0) withToken.level = std::min(*level, MaxLevel);
    withToken.used = true;
    result = withToken;
  }
  return result;
}

std::string Hash(std::string_view key, std::string_view salt) {
  const std::string salted = fmt::format("{}{}", key, salt);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(), digest.data());
  // The format applies to each byte in turn, and the padding keeps leading zeros, giving 64 digits
  // that can be compared as text.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace korvane::Cheats
