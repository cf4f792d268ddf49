#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The game as it was left when the backstage was found, kept for the end scene as "hole column|run code".
struct FrontSnapshot {
  int holeX = 0;
  std::string run;

  std::string Encode() const;
  // The run code is left for its own reader to check.
  static std::optional<FrontSnapshot> Decode(std::string_view text);
};

}  // namespace korvane
