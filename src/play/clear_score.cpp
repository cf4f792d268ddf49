/*
 * Works out what a clear earns and words its popup. `Of` reads the line counts from the board and
 * the gain from the rules; IsBig and Announcement then use nothing but the stored fields. A
 * positive `colorBonus` marks the rules under which only one-colour lines score.
 */
#include "play/clear_score.h"

#include <fmt/format.h>

#include "base/language.h"

namespace korvane {
namespace {

// Spells the sum out, since it is the only place where the player learns how colour lines multiply.
std::string ColorAnnouncement(const ClearScore& score) {
  // Two lines at a bonus of 50 in a combo of 3 read "2 x 50 x2 x3 COMBO". The total is the stored
  // gain, not a product worked out here, so a change to ColorGain must be matched in this text.
  const int count = score.colorLines;
  if (count == 1 && score.combo == 1) return L::T("COLOUR LINE!  +", "LIGNE COULEUR !  +") + std::to_string(score.gain);

  std::string text = count == 1 ? L::T("COLOUR LINE", "LIGNE COULEUR")
                                : std::to_string(count) + L::T(" COLOUR LINES", " LIGNES COULEUR");
  text += fmt::format("\n{} x {}", count, score.colorBonus);
  if (count > 1) text += fmt::format(" x{}", count);
  if (score.combo > 1) text += fmt::format(" x{} COMBO", score.combo);
  return fmt::format("{} = +{}", text, score.gain);
}

}  // namespace

ClearScore ClearScore::Of(const Board& board, const Challenge& rules, int combo) {
  ClearScore score{.lines = static_cast<int>(board.ClearedLines().size()),
                   .combo = combo,
                   .steelLines = board.SteelLines(),
                   .colorBonus = rules.colorBonus};
  if (rules.colorBonus > 0) {
    score.colorLines = board.OneColorLines();
    score.gain = rules.ColorGain(score.colorLines, combo);
  } else {
    score.gain = Challenge::LineGain(score.lines, combo, score.steelLines);
  }
  return score;
}

bool ClearScore::IsBig() const {
  // Under colour rules, two mixed lines in a combo are still not big.
  return colorBonus > 0 ? colorLines > 0 : steelLines > 0 || combo > 1 || lines > 1;
}

std::string ClearScore::Announcement() const {
  if (steelLines > 0) return L::T("STEEL LINE!  +", "LIGNE D'ACIER\u00A0!  +") + std::to_string(gain);
  if (colorLines > 0) return ColorAnnouncement(*this);
  if (!IsBig()) return {};
  // A combo hides the number of lines: three lines at combo 2 announce only "COMBO x2" and the
  // gain.
  if (combo > 1) return fmt::format("COMBO x{}  +{}", combo, gain);
  return fmt::format("{}{}{}", lines, L::T(" LINES  +", " LIGNES  +"), gain);
}

}  // namespace korvane
