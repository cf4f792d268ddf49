#pragma once

#include <optional>
#include <string>
#include <string_view>

// The developer code that may be typed in front of a new slot's name; see docs/developer-code.md.
namespace korvane::Cheats {

struct Result {
  std::string name;
  int level = 0;   // 0 when not set
  int riddle = 0;  // 0 when not set
  bool zizov = false;
  bool finalForm = false;
  std::optional<int> trust;
  bool used = false;  // some token passed the lock

  friend bool operator==(const Result&, const Result&) = default;
};

// Tokens whose key word does not hash to `digest` are ignored, so with an empty digest all are.
Result Parse(std::string_view text, std::string_view salt, std::string_view digest);

// The SHA-256 digest of the key followed by the salt, in lower-case hexadecimal.
std::string Hash(std::string_view key, std::string_view salt);

}  // namespace korvane::Cheats
