/*
 * Passes reads and writes straight on to Preferences. A read that finds nothing gives the fallback
 * or an empty text, so a caller cannot tell a missing key from one that holds that very value.
 */
#include "store/guard.h"

#include "engine/preferences.h"

namespace korvane {

int Guard::Load(const std::string& key, int fallback) const {
  return preferences.GetInt(key).value_or(fallback);
}

std::string Guard::LoadText(const std::string& key) const {
  return preferences.GetText(key).value_or("");
}

void Guard::Save(const std::string& key, int value) {
  preferences.SetInt(key, value);
}

void Guard::SaveText(const std::string& key, std::string value) {
  preferences.SetText(key, std::move(value));
}

void Guard::Delete(const std::string& key) {
  preferences.Delete(key);
}

void Guard::Flush() {
  preferences.Save();
}

// The flush also makes earlier pending writes and deletions durable, not just this one.
void Guard::SaveInt(const std::string& key, int value) {
  Save(key, value);
  Flush();
}

}  // namespace korvane
