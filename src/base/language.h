#pragma once

#include <string>
#include <string_view>

namespace korvane {

// One text in both of the game's languages.
struct Phrase {
  std::string_view en;
  std::string_view fr;
};

// Chooses between the English and the French form of a text.
namespace L {

inline bool fr = false;

inline std::string T(std::string_view en, std::string_view french) {
  return std::string(fr ? french : en);
}

inline std::string T(const Phrase& phrase) {
  return T(phrase.en, phrase.fr);
}

}  // namespace L
}  // namespace korvane
