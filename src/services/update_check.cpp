/*
 * Runs the update as one routine: it fetches the version file, compares builds, then reuses,
 * rejoins or starts a download and ends at the system's installer. The download's id and build are
 * kept in the preferences, so a later launch can rejoin a transfer that is still under way.
 * CheckUpdate sets `file` before the steps that measure or delete it, and closes the panel at the
 * end whichever branch was taken.
 */
#include "services/update_check.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <utility>

#include "base/language.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/http.h"
#include "services/server_address.h"
#include "services/stats.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* DownloadBuildKey = "updateBuild";
constexpr const char* DownloadIdKey = "updateDownload";

constexpr std::chrono::seconds VersionTimeout{3};
constexpr double PollSeconds = 0.25;
constexpr double Megabyte = 1024 * 1024;

void DeleteFile(const fs::path& path) {
  // With an error code, remove reports a failure there instead of throwing; a file that does not
  // exist is no error at all.
  std::error_code ignored;
  fs::remove(path, ignored);
}

std::optional<PublishedVersion> VersionIn(const HttpAnswer& answer) {
  // A failed request and an unreadable file both give none, so CheckUpdate treats them alike.
  return answer.succeeded ? PublishedVersion::FromJson(answer.text) : std::nullopt;
}

std::string ProgressText(const std::string& title, std::int64_t bytes, std::int64_t size) {
  // Megabyte is a double, which keeps the fraction: 5767168 of 10485760 bytes read "5.5 / 10.0
  // MB".
  return fmt::format("{}\n{:.1f} / {:.1f} {}", title, bytes / Megabyte, size / Megabyte, L::T("MB", "Mo"));
}

}  // namespace

UpdateCheck::UpdateCheck(Engine& engine, Device& device, std::string server, Stats& stats, const Kit& kit,
                         const UpdateView& view)
    : preferences(engine.preferences),
      device(device),
      server(std::move(server)),
      stats(stats),
      updater(device.Java(), preferences),
      panel(view, kit),
      routines(engine.scheduler) {}

void UpdateCheck::Start() {
  if (server.empty()) return;
  if (const std::optional<int> installed = updater.InstalledBuild()) routines.Start(CheckUpdate(*installed));
}

Routine UpdateCheck::CheckUpdate(int installed) {
  updater.PlanNotifications();
  panel.ShowUpdate(L::T("CHECKING FOR UPDATES…", "RECHERCHE DE MISE À JOUR…"));
  HttpCall call = device.Fetch({.url = ServerAddress(server, "version.json"), .timeout = VersionTimeout});
  do {
    co_await NextFrame();
  } while (!call.IsDone());
  const std::optional<PublishedVersion> published = VersionIn(call.Take());

  // A package in the cache folder is a leftover that nothing reads.
  if (const auto cache = device.CacheFolder()) DeleteFile(fs::path(*cache) / Updater::FileName);
  file = updater.DownloadPath().value_or("");
  // Without a version file nothing is discarded, so a launch without a connection leaves an
  // earlier download alone.
  if (published && !file.empty()) {
    const std::optional<Package> package = published->PackageFor(device.Is32Bit());
    if (package && package->build > installed) {
      co_await Update(*package);
    } else {
      // Also reached once the installed build has caught up: with 41 installed and 41 published,
      // what is left of that download is removed.
      DiscardDownload();
    }
  }
  panel.Close();
}

// The package is taken by value, since a reference could dangle while the routine is suspended. A
// complete file goes straight to the installer, a transfer under way is watched, and only
// otherwise does a new one start. If that fails, the routine simply ends.
Routine UpdateCheck::Update(Package package) {
  if (IsDownloaded(package)) {
    co_await Install();
    co_return;
  }
  std::optional<std::int64_t> id = DownloadUnderWay(package);
  if (!id) id = StartDownload(package);
  if (id) co_await WatchDownload(package, *id);
}

Routine UpdateCheck::WatchDownload(Package package, std::int64_t id) {
  const std::string title = L::T("DOWNLOADING VERSION ", "TÉLÉCHARGEMENT DE LA VERSION ") + package.version;
  // ShowUpdate also clears the previous choice, which the loop tests.
  panel.ShowUpdate(title, 0, L::T("PLAY WITHOUT UPDATING", "JOUER SANS METTRE À JOUR"));
  while (!panel.Chosen()) {
    const DownloadProgress progress = updater.Query(id);
    if (progress.state == DownloadState::Done) {
      if (IsDownloaded(package)) {
        co_await Install();
      } else {
        // The finished file does not have the published size. With its keys gone, the next attempt
        // goes through StartDownload, which deletes the file first.
        ForgetDownload();
      }
      co_return;
    }
    // A pending or paused transfer stays in the loop and can still be given up with the button.
    if (progress.state == DownloadState::Failed || progress.state == DownloadState::Unknown) break;
    // Measured against the published size, which PackageFor guarantees to be above 0: 3 MB of 12
    // fill a quarter of the bar.
    panel.ShowProgress(ProgressText(title, progress.bytes, package.size),
                       static_cast<float>(progress.bytes) / static_cast<float>(package.size));
    co_await WaitRealTime(PollSeconds);
  }
  // A failed transfer also ends up here, but only a press counts as a skip.
  if (panel.Chosen()) stats.Event("update_skip");
  updater.Remove(id);
  ForgetDownload();
}

Routine UpdateCheck::Install() {
  do {
    // Each round clears the last choice and lets a frame pass before the call, so the message has
    // a chance to be drawn.
    panel.ShowUpdate(L::T("INSTALLING…", "INSTALLATION…"), 1);
    co_await NextFrame();
    const std::optional<std::string> trouble = updater.Install(file);
    // No trouble means that the installer's screen was started, not that the update is in place.
    if (!trouble) co_return;
    panel.ShowUpdate(*trouble, std::nullopt, L::T("TRY AGAIN", "RÉESSAYER"), L::T("LATER", "PLUS TARD"));
    while (!panel.Chosen()) co_await NextFrame();
  } while (panel.Chosen() == UpdatePanel::Choice::First);
}

bool UpdateCheck::IsDownloaded(const Package& package) const {
  std::error_code error;
  // The size is asked first, since `error` is only set by that call. cmp_equal compares the
  // unsigned size with the signed one by value, without converting either.
  return std::cmp_equal(fs::file_size(file, error), package.size) && !error;
}

std::optional<std::int64_t> UpdateCheck::DownloadUnderWay(const Package& package) const {
  const std::optional<std::int64_t> id = StoredDownload();
  // A transfer of build 41 is not taken for build 42, and a missing build number counts as
  // different too.
  if (!id || preferences.GetInt(DownloadBuildKey) != package.build) return std::nullopt;
  using enum DownloadState;
  const DownloadState state = updater.Query(*id).state;
  return state == Pending || state == Running || state == Paused ? id : std::nullopt;
}

std::optional<std::int64_t> UpdateCheck::StartDownload(const Package& package) {
  // Must come before the keys are set below, because it deletes both of them.
  DiscardDownload();
  const auto id = updater.Enqueue(ServerAddress(server, package.fileName), "Korvane " + package.version);
  if (!id) return std::nullopt;
  preferences.SetInt(DownloadBuildKey, package.build);
  preferences.SetText(DownloadIdKey, std::to_string(*id));
  preferences.Save();
  stats.Event("update_offer");
  return id;
}

std::optional<std::int64_t> UpdateCheck::StoredDownload() const {
  const std::string text = preferences.GetText(DownloadIdKey).value_or("");
  const char* end = text.data() + text.size();
  std::int64_t id = 0;
  // "12x" stops short of the end and is refused. An empty text or a number too large for the type
  // does reach the end but leaves id at 0, which the next line refuses.
  const bool whole = std::from_chars(text.data(), end, id).ptr == end;
  return whole && id != 0 ? std::optional(id) : std::nullopt;
}

// Of whichever build it is: one that was left running would go on writing to the same file.
void UpdateCheck::DiscardDownload() {
  // The id has to be read before ForgetDownload erases it.
  if (const std::optional<std::int64_t> id = StoredDownload()) updater.Remove(*id);
  ForgetDownload();
  DeleteFile(file);
}

void UpdateCheck::ForgetDownload() {
  preferences.Delete(DownloadBuildKey);
  preferences.Delete(DownloadIdKey);
  preferences.Save();
}

}  // namespace korvane
