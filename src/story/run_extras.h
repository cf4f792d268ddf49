#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/grid.h"

namespace korvane {

// What a saved story run keeps beyond the run code, behind which it stands after a "#".
struct RunExtras {
  int level = 0;
  float timeLeft = 0;
  std::vector<int> colorsDone;
  bool goalMet = false;
  // Where the little block is: on the board, in the tray, or neither.
  std::optional<GridPos> cell;
  std::optional<int> traySlot;
  int swipesUsed = 0;
  int deals = 0;

  // Whether a whole stored run was saved at that level.
  static bool SavedAt(std::string_view run, int level);

  std::string Encode() const;
  // Takes the fields over one by one, up to the first that is missing or unreadable. The level is not read back.
  void Read(std::string_view text);

  friend bool operator==(const RunExtras&, const RunExtras&) = default;
};

}  // namespace korvane
