#pragma once

#include <string>
#include <string_view>

#include "../model/board_picture.h"
#include "story/situation.h"

namespace korvane {

// A roomy score level on a drawn board. Z is the little block, and z the little block in an armor of his own.
inline Situation SituationOf(std::string picture, int trust) {
  constexpr int HisArmor = 'z' - 'a' + 1;
  const bool plain = picture.find('Z') != std::string::npos;
  Situation now{.board = BoardOf(ReplaceAll(picture, "Z", "z")), .rules{.target = 1000}, .tilts = 1, .trust = trust};
  for (GridPos cell : AllCells) {
    if (now.board.armor[cell] == HisArmor) now.cell = cell;
  }
  if (plain) now.board.RemoveArmor(*now.cell);
  return now;
}

}  // namespace korvane
