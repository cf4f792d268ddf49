#pragma once

#include <string>

#include "model/board.h"
#include "model/challenge.h"

namespace korvane {

// What one clear is worth, and how it is announced.
struct ClearScore {
  int lines = 0;
  int combo = 1;
  int steelLines = 0;
  int colorLines = 0;  // counted only where they alone score
  int colorBonus = 0;
  int gain = 0;

  // Of the board's last clear.
  static ClearScore Of(const Board& board, const Challenge& rules, int combo);

  bool IsBig() const;
  // Empty for a clear that is not worth a popup.
  std::string Announcement() const;
};

}  // namespace korvane
