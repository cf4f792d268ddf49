/*
 * Composes the captions on demand, with L::T choosing between the English and French wording.
 */
#include "ui/captions.h"

#include <array>

#include "base/language.h"

namespace korvane {

std::string LevelLabel(int level) {
  return L::T("LEVEL ", "NIVEAU ") + std::to_string(level);
}

std::string ModeName(EndlessMode mode) {
  // The mode's numeric value is the index, so the order must follow the enum.
  constexpr std::array<Phrase, AllEndlessModes.size()> Names{
      {{"CLASSIC", "CLASSIQUE"}, {"COLOUR", "COULEUR"}, {"SWIPE", "SWIPE"}}};
  return L::T(Names[static_cast<int>(mode)]);
}

}  // namespace korvane
