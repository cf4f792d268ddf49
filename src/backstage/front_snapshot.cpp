/*
 * Writes the snapshot as one line of text and reads it back, splitting at the first bar so that
 * the run may hold bars of its own.
 */
#include "backstage/front_snapshot.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "model/board.h"

namespace korvane {

std::string FrontSnapshot::Encode() const {
  return fmt::format("{}|{}", holeX, run);
}

std::optional<FrontSnapshot> FrontSnapshot::Decode(std::string_view text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string_view::npos) return std::nullopt;
  const std::optional<int> holeX = ParseInt(text.substr(0, bar));
  // Board::NoHole itself passes, and so do columns 0 to 7.
  if (!holeX || *holeX < Board::NoHole || *holeX >= N) return std::nullopt;
  return FrontSnapshot{*holeX, std::string(text.substr(bar + 1))};
}

}  // namespace korvane
