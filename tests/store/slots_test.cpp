/*
 * Pins down the names under which save slots are stored, and checks how slots are created, erased
 * and named. Each test works through a Guard over preferences of its own. KeysOf gathers the keys
 * of one slot from the functions the game uses, so wiping can be checked key by key.
 */
#include "store/slots.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/preferences.h"
#include "model/cheats.h"
#include "store/guard.h"
#include "store/keys.h"

namespace korvane {
namespace {

std::vector<std::string> KeysOf(int slot) {
  std::vector<std::string> keys{SlotKey(slot), NameKey(slot), TutoKey(slot), ArmorTutoKey(slot)};
  for (const EndlessMode mode : AllEndlessModes) keys.insert(keys.end(), {BestKeyOf(mode, slot), RunKey(mode, slot)});
  for (const std::string& key : StoryKeys(slot)) keys.push_back(key);
  return keys;
}

struct SaveSlots : testing::Test {
  Preferences preferences;
  Guard guard{preferences};
};

TEST_F(SaveSlots, KeepTheKeysThatPlayersSavesUse) {
  // Written out as text on purpose: under a changed name, existing saves would no longer be found.
  // Some keys carry no number in slot 0, such as "level", which is "level2" in slot 2.
  EXPECT_EQ(fmt::format("{}", fmt::join(KeysOf(0), " ")),
            "level name0 tuto0 armorTuto0 best run0_0 best_color run1_0 best_swipe run2_0 story0 storyOpen0 "
            "blockyDeaths0 blockyTrust0 blockyAccidents0 dev0 blockyReads0 blockyNamed0 blockyFace0 runS_0 blockyLoss0 "
            "blockyFreedV2_0 blockyPzLessonV20 blockyBackstage_0 blockyFront_0 blockyEnded_0 blockyGuest_0 "
            "blockyFreed0 blockyPzLesson0");
  EXPECT_THAT(KeysOf(2), testing::IsSupersetOf({"level2", "best2", "best_color2", "run1_2"}));
}

TEST_F(SaveSlots, CreatingAndErasingWipeOneSlotOnly) {
  for (int slot = 0; slot < Slots; ++slot) {
    // Any value but 0 would do, since a wiped key loads as 0.
    for (const std::string& key : KeysOf(slot)) guard.Save(key, 7);
  }
  EraseSlot(guard, 0);
  CreateSlot(guard, 1, {});

  for (const std::string& key : KeysOf(0)) EXPECT_EQ(guard.Load(key), 0) << key;
  // Creating a slot wipes what was there and then sets its level to 1.
  for (const std::string& key : KeysOf(1)) EXPECT_EQ(guard.Load(key), key == SlotKey(1) ? 1 : 0) << key;
  for (const std::string& key : KeysOf(2)) EXPECT_EQ(guard.Load(key), 7) << key;
}

TEST_F(SaveSlots, NamesAreCleanedByCharacters) {
  // A name with nothing left falls back to the slot's number counted from one. In the last case
  // the leading one-byte letter puts each two-byte letter at an odd offset, so a cut after an even
  // number of bytes would split one.
  const std::pair<const char*, const char*> cases[] = {
      {"", "SAVE 2"},
      {" < > ", "SAVE 2"},
      {"  élodie ", "ÉLODIE"},
      {"<size=9>a", "SIZE=9A"},
      {"aéééééééééééééé", "AÉÉÉÉÉÉÉÉÉÉÉ"},
  };
  for (const auto& [typed, shown] : cases) {
    CreateSlot(guard, 1, {.name = typed});
    EXPECT_EQ(SlotName(guard, 1), shown);
  }
}

TEST_F(SaveSlots, ADeveloperCodeGivesAHeadStart) {
  // Riddle 4 sets three bits, 0b111, in both the freed and the lesson key.
  CreateSlot(guard, 2, {.level = 30, .riddle = 4, .zizov = true, .finalForm = true, .trust = -6, .used = true});
  const std::pair<std::string, int> expected[] = {
      {SlotKey(2), 30}, {DevKey(2), 1},    {DeathsKey(2), 3}, {StoryOpenKey(2), 1}, {ReadsKey(2), 3},
      {NamedKey(2), 1}, {FaceKey(2), 322}, {TrustKey(2), -6}, {FreedKey(2), 0b111}, {LessonKey(2), 0b111},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(guard.Load(key), value) << key;
}

}  // namespace
}  // namespace korvane
