#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scheduler.h"
#include "services/published_version.h"
#include "services/update_panel.h"
#include "services/updater.h"

namespace korvane {

class Device;
class Engine;
class Stats;

// Looks for a newer build on the maker's server, sees its download through and hands it to the system's installer.
// Only an install that fails is told to the player; after any other failure the panel just goes away.
class UpdateCheck {
 public:
  UpdateCheck(Engine& engine, Device& device, std::string server, Stats& stats, const Kit& kit, const UpdateView& view);

  // Does nothing in a build without a server, or where the installed build is unknown, as on a desktop.
  void Start();

 private:
  Routine CheckUpdate(int installed);
  Routine Update(Package package);
  Routine WatchDownload(Package package, std::int64_t id);
  Routine Install();

  bool IsDownloaded(const Package& package) const;
  std::optional<std::int64_t> DownloadUnderWay(const Package& package) const;
  std::optional<std::int64_t> StartDownload(const Package& package);
  std::optional<std::int64_t> StoredDownload() const;
  void DiscardDownload();
  void ForgetDownload();

  Preferences& preferences;
  const Device& device;
  std::string server;
  Stats& stats;
  Updater updater;
  UpdatePanel panel;
  // Where the package is downloaded to.
  std::string file;
  // Its own, since halting play must not leave the panel up for good.
  Routines routines;
};

}  // namespace korvane
