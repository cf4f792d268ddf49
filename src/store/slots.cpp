/*
 * Creates, erases and describes save slots through Guard. Creating deletes the slot's keys, writes
 * the name and the level, lets a developer code overwrite or add story values, and flushes once at
 * the end. The queries keep no state of their own: they read the store each time and put a default
 * in place of what is missing.
 */
#include "store/slots.h"

#include <algorithm>

#include "base/language.h"
#include "base/utf8.h"
#include "model/blocky.h"
#include "model/cheats.h"
#include "store/guard.h"
#include "store/keys.h"

namespace korvane {
namespace {

constexpr int NameLength = 12;
// What the character has once he is whole: his name, and a face of two eyes and a mouth.
constexpr int ReadsOfFinalForm = 3;
constexpr int FaceOfFinalForm = 322;

// Names are shown in labels, where angle brackets could form a tag.
std::string CleanName(std::string name) {
  // Brackets go first, so that spaces next to them are trimmed too: "< bob>" becomes "BOB". The
  // cut to 12 comes last and so counts only what is kept. A name that ends up empty makes SlotName
  // show the numbered one.
  std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
  return Utf8::FirstCharacters(Utf8::Upper(Utf8::Trim(name)), NameLength);
}

// Leaves the flush to the caller, so that CreateSlot can delete and refill in one save.
void DeleteKeys(Guard& guard, int slot) {
  for (const auto key : {SlotKey, NameKey, TutoKey, ArmorTutoKey}) guard.Delete(key(slot));
  for (const std::string& key : StoryKeys(slot)) guard.Delete(key);
  for (const EndlessMode mode : AllEndlessModes) {
    guard.Delete(BestKeyOf(mode, slot));
    guard.Delete(RunKey(mode, slot));
  }
}

void ApplyDeveloperCode(Guard& guard, int slot, const Cheats::Result& code) {
  if (code.used) guard.Save(DevKey(slot), 1);
  if (code.zizov) {
    guard.Save(DeathsKey(slot), Blocky::Awake);
    guard.Save(StoryOpenKey(slot), 1);
  }
  if (code.finalForm) {
    guard.Save(ReadsKey(slot), ReadsOfFinalForm);
    guard.Save(NamedKey(slot), 1);
    guard.Save(FaceKey(slot), FaceOfFinalForm);
  }
  // Tests whether a trust was typed, not its value, so a typed 0 is stored too.
  if (code.trust) guard.Save(TrustKey(slot), Blocky::Clamp(*code.trust));
  if (code.riddle > 1) {
    // Sets one bit for each puzzle before the chosen one: riddle 4 gives (1 << 3) - 1 = 7, the
    // bits 0 to 2.
    const int earlierPuzzles = (1 << (code.riddle - 1)) - 1;
    guard.Save(FreedKey(slot), earlierPuzzles);
    guard.Save(LessonKey(slot), earlierPuzzles);
  }
}

}  // namespace

int SlotLevel(const Guard& guard, int slot) {
  return guard.Load(SlotKey(slot));
}

int StoryLevel(const Guard& guard, int slot) {
  // A missing level reads as 0, and the maximum keeps the answer from falling below StoryStart.
  return std::max(guard.Load(StoryKey(slot)), Blocky::StoryStart);
}

bool Unlocked(const Guard& guard, int slot, EndlessMode mode) {
  return SlotLevel(guard, slot) >= Challenge::EndlessUnlock[static_cast<int>(mode)];
}

std::string SlotName(const Guard& guard, int slot) {
  const std::string name = guard.LoadText(NameKey(slot));
  return name.empty() ? L::T("SAVE ", "SAUVEGARDE ") + std::to_string(slot + 1) : name;
}

void CreateSlot(Guard& guard, int slot, const Cheats::Result& typed) {
  // Has to come first, or the story of an earlier game would carry over into the new one.
  DeleteKeys(guard, slot);
  guard.SaveText(NameKey(slot), CleanName(typed.name));
  // At least 1, because a level below 1 marks the slot as empty.
  guard.Save(SlotKey(slot), std::max(typed.level, 1));
  ApplyDeveloperCode(guard, slot, typed);
  guard.Flush();
}

void EraseSlot(Guard& guard, int slot) {
  DeleteKeys(guard, slot);
  guard.Flush();
}

}  // namespace korvane
