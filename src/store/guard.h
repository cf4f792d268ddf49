#pragma once

#include <string>

namespace korvane {

class Preferences;

// The game's door to the preference store. Reads never fail, and writes last only once they are flushed.
class Guard {
 public:
  explicit Guard(Preferences& preferences) : preferences(preferences) {}

  int Load(const std::string& key, int fallback = 0) const;
  // Empty when there is none.
  std::string LoadText(const std::string& key) const;

  void Save(const std::string& key, int value);
  void SaveText(const std::string& key, std::string value);
  void Delete(const std::string& key);

  // Makes everything written so far durable, all at once.
  void Flush();
  // Save and Flush in one.
  void SaveInt(const std::string& key, int value);

 private:
  Preferences& preferences;
};

}  // namespace korvane
