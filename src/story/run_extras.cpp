/*
 * Turns the extra state of a story run into a line of text and back. Encode writes nine fields
 * split by semicolons, with commas inside the color list, and Read expects the same order, so the
 * Field enum, the format string and Read must change together.
 */
#include "story/run_extras.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "model/challenge.h"
#include "story/stored_count.h"

namespace korvane {
namespace {

enum Field : std::size_t { Level, TimeLeft, ColorsDone, GoalMet, CellX, CellY, TraySlot, SwipesUsed, Deals, Fields };

constexpr int Nowhere = -1;
constexpr int LastTraySlot = 2;
constexpr double LongestClock = 24 * 60 * 60;

bool ReadColors(std::string_view list, std::vector<int>& colors) {
  for (std::string_view part : Split(list, ',')) {
    if (part.empty()) continue;
    const auto color = ParseInt(part);
    if (!color) return false;
    // Colors out of range and repeats are dropped without failing the read: "1,1,0" adds just 1 to
    // an empty list.
    if (*color >= 1 && *color <= MaxColors && std::ranges::count(colors, *color) == 0) colors.push_back(*color);
  }
  return true;
}

bool ReadCount(std::string_view text, int& count) {
  const auto value = ParseInt(text);
  if (value) count = StoredCount(*value);
  return value.has_value();
}

}  // namespace

bool RunExtras::SavedAt(std::string_view run, int level) {
  const auto mark = run.find('#');
  // A "#" at the very start has no run code before it and does not count.
  return mark != std::string_view::npos && mark > 0 && Split(run.substr(mark + 1), ';')[Level] == std::to_string(level);
}

std::string RunExtras::Encode() const {
  const GridPos at = cell.value_or(GridPos{Nowhere, Nowhere});
  return fmt::format("{};{};{};{:d};{};{};{};{};{}", level, timeLeft, fmt::join(colorsDone, ","), goalMet, at.x, at.y,
                     traySlot.value_or(Nowhere), swipesUsed, deals);
}

void RunExtras::Read(std::string_view text) {
  auto fields = Split(text, ';');
  const std::size_t present = fields.size();
  // Pads short text so that each index below is valid. `present` keeps the real count, because an
  // empty color list is valid and cannot show that the text ended there.
  fields.resize(Fields);

  const auto seconds = ParseReal(fields[TimeLeft]);
  if (!seconds || std::abs(*seconds) > LongestClock) return;
  timeLeft = static_cast<float>(*seconds);

  if (!ReadColors(fields[ColorsDone], colorsDone) || present <= GoalMet) return;
  goalMet = fields[GoalMet] == "1";

  const auto x = ParseInt(fields[CellX]);
  const auto y = ParseInt(fields[CellY]);
  const auto slot = ParseInt(fields[TraySlot]);
  if (!x || !y || !slot) return;
  // The -1 that Encode writes for no cell or no slot fails these range checks and leaves the
  // member as it was.
  if (OnBoard({*x, *y})) cell = GridPos{*x, *y};
  if (*slot >= 0 && *slot <= LastTraySlot) traySlot = slot;

  if (ReadCount(fields[SwipesUsed], swipesUsed)) ReadCount(fields[Deals], deals);
}

}  // namespace korvane
