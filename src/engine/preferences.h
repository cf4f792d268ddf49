#pragma once

#include <memory>
#include <optional>
#include <string>

namespace korvane {

// Integers, reals and texts kept by key between launches. Reads and writes work on memory and never fail; Save makes
// everything written since the last save durable at once. A value of another type reads as absent.
class Preferences {
 public:
  // An empty path keeps everything in memory.
  explicit Preferences(const std::string& path = {});
  ~Preferences();

  // Where this user's data belongs for an application of that name.
  static std::string DefaultPath(const std::string& application);

  std::optional<int> GetInt(const std::string& key) const;
  std::optional<float> GetFloat(const std::string& key) const;
  std::optional<std::string> GetText(const std::string& key) const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetText(const std::string& key, std::string value);
  void Delete(const std::string& key);

  void Save();
  // Saves, and folds the journal into the main file; for pausing and quitting.
  void Checkpoint();

 private:
  struct Store;
  std::unique_ptr<Store> store;
};

}  // namespace korvane
