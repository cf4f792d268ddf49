#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/java.h"

namespace korvane {

class Preferences;

// With the numbers of Android's download manager.
enum class DownloadState { Unknown = -1, Pending = 1, Running = 2, Paused = 4, Done = 8, Failed = 16 };

struct DownloadProgress {
  DownloadState state = DownloadState::Unknown;
  std::int64_t bytes = 0;
  std::int64_t total = 0;
};

// Everything that updating asks of Android. Nothing here throws: what Android cannot do is answered with none.
class Updater {
 public:
  static constexpr const char* FileName = "update.apk";

  Updater(JavaBridge java, Preferences& preferences) : java(java), preferences(preferences) {}

  std::optional<int> InstalledBuild() const;
  // Also asks, once in the life of an install, for the permission to show them.
  void PlanNotifications();

  std::optional<std::string> DownloadPath() const;
  // The download's id.
  std::optional<std::int64_t> Enqueue(const std::string& url, const std::string& title);
  DownloadProgress Query(std::int64_t id) const;
  void Remove(std::int64_t id);

  // Opens the system's installer; if it cannot, the answer is what to tell the player.
  [[nodiscard]] std::optional<std::string> Install(const std::string& apkPath);

 private:
  void AskToNotify();
  JavaObject ParseUri(const std::string& text) const;

  JavaBridge java;
  Preferences& preferences;
};

}  // namespace korvane
