/*
 * Builds the names of stored values by joining a fixed prefix to a slot number that counts from 0.
 * Most keys always carry the number, while those made by NumberedAfterFirst drop it for slot 0.
 * StoryKeys gathers the story's keys of one slot in a list, so that they can be handled together,
 * as when a slot is erased.
 */
#include "store/keys.h"

#include <array>

namespace korvane {
namespace {

std::string Numbered(const std::string& prefix, int slot) {
  return prefix + std::to_string(slot);
}

// The level and the best scores of the first slot carry no number.
std::string NumberedAfterFirst(const std::string& prefix, int slot) {
  return slot == 0 ? prefix : Numbered(prefix, slot);
}

}  // namespace

// Slot 0 gives "level" and slot 1 gives "level1".
std::string SlotKey(int slot) {
  return NumberedAfterFirst("level", slot);
}

std::string BestKeyOf(EndlessMode mode, int slot) {
  // Indexed by the number of the mode, so the order must follow EndlessMode, and a mode added
  // there needs a prefix here, or the lookup would run past the end.
  constexpr std::array Prefixes{"best", "best_color", "best_swipe"};
  return NumberedAfterFirst(Prefixes[static_cast<int>(mode)], slot);
}

// The underscore keeps the two numbers apart: mode 1 in slot 2 gives "run1_2". Slot 0 is numbered
// here too, unlike in BestKeyOf.
std::string RunKey(EndlessMode mode, int slot) {
  return Numbered(Numbered("run", static_cast<int>(mode)) + "_", slot);
}

// clang-format off
std::string NameKey(int slot)      { return Numbered("name", slot); }
std::string TutoKey(int slot)      { return Numbered("tuto", slot); }
std::string ArmorTutoKey(int slot) { return Numbered("armorTuto", slot); }
std::string StoryKey(int slot)     { return Numbered("story", slot); }
std::string StoryOpenKey(int slot) { return Numbered("storyOpen", slot); }
std::string DeathsKey(int slot)    { return Numbered("blockyDeaths", slot); }
std::string TrustKey(int slot)     { return Numbered("blockyTrust", slot); }
std::string AccidentsKey(int slot) { return Numbered("blockyAccidents", slot); }
std::string DevKey(int slot)       { return Numbered("dev", slot); }
std::string ReadsKey(int slot)     { return Numbered("blockyReads", slot); }
std::string NamedKey(int slot)     { return Numbered("blockyNamed", slot); }
std::string FaceKey(int slot)      { return Numbered("blockyFace", slot); }
// The S stands where RunKey has the number of the mode, so the story's game cannot share a key
// with an endless run.
std::string StoryRunKey(int slot)  { return Numbered("runS_", slot); }
std::string LossKey(int slot)      { return Numbered("blockyLoss", slot); }
std::string FreedKey(int slot)     { return Numbered("blockyFreedV2_", slot); }
std::string LessonKey(int slot)    { return Numbered("blockyPzLessonV2", slot); }
std::string BackstageKey(int slot) { return Numbered("blockyBackstage_", slot); }
std::string FrontKey(int slot)     { return Numbered("blockyFront_", slot); }
std::string EndedKey(int slot)     { return Numbered("blockyEnded_", slot); }
std::string GuestKey(int slot)     { return Numbered("blockyGuest_", slot); }
// clang-format on

std::vector<std::string> StoryKeys(int slot) {
  // A new story key must be added to this list as well, because DeleteKeys goes by it: one left
  // out would survive into the next game in the slot. The last two entries are the forms of
  // FreedKey and LessonKey without V2, and nothing else here builds them.
  return {StoryKey(slot),
          StoryOpenKey(slot),
          DeathsKey(slot),
          TrustKey(slot),
          AccidentsKey(slot),
          DevKey(slot),
          ReadsKey(slot),
          NamedKey(slot),
          FaceKey(slot),
          StoryRunKey(slot),
          LossKey(slot),
          FreedKey(slot),
          LessonKey(slot),
          BackstageKey(slot),
          FrontKey(slot),
          EndedKey(slot),
          GuestKey(slot),
          Numbered("blockyFreed", slot),
          Numbered("blockyPzLesson", slot)};
}

}  // namespace korvane
