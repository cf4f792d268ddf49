#include "engine/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/database.h"
#include "engine/log.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

using Values = std::unordered_map<std::string, SqlValue>;

// The main file comes last, so that a move that is cut short leaves no journal behind for a fresh store to replay.
constexpr std::array FileSuffixes{"-wal", "-shm", "-journal", ""};

// A commit only appends to the journal, which outlives the process; waiting for the disk is left to checkpoints. The
// automatic one is a backstop for a journal of 32 MB, many hours of play without a pause.
constexpr const char* SavingPragmas =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 8000";
// The first write to an empty journal does wait for the disk. This one changes nothing and takes that wait off a save.
constexpr const char* StartJournal = "PRAGMA user_version = 0";

Values ReadAll(Database& database) {
  Statement check = database.Prepare("PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Column(0) != SqlValue("ok")) {
    throw DatabaseError("integrity check failed", true);
  }
  Values values;
  if (!database.Prepare("SELECT 1 FROM sqlite_schema WHERE name = 'prefs'").NextRow()) return values;
  for (Statement rows = database.Prepare("SELECT key, value FROM prefs"); rows.NextRow();) {
    const SqlValue key = rows.Column(0);
    if (const auto* name = std::get_if<std::string>(&key)) values[*name] = rows.Column(1);
  }
  return values;
}

Values ReadSnapshot(const std::string& path) {
  try {
    Database snapshot(path, Database::Access::Snapshot);
    return ReadAll(snapshot);
  } catch (const DatabaseError&) {
    return {};
  }
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

// The name that the store's files now have, if they could be moved.
std::optional<std::string> MoveAside(const std::string& path) {
  std::string aside;
  const auto taken = [&](const char* suffix) { return Exists(aside + suffix); };
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", path, ++number);
  } while (std::ranges::any_of(FileSuffixes, taken));

  for (const char* suffix : FileSuffixes) {
    std::error_code error;
    if (Exists(path + suffix)) fs::rename(path + suffix, aside + suffix, error);
    if (error) return std::nullopt;
  }
  return aside;
}

}  // namespace

struct Preferences::Store {
  std::string path;
  Values values;
  std::set<std::string> unsaved;
  // None in memory, and for a store that could not be opened: saving over values that were never read would lose them.
  std::optional<Database> database;
  bool writable = false;
  bool warned = false;

  template <typename T>
  const T* Find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
  }

  void Set(const std::string& key, SqlValue value) {
    SqlValue& stored = values[key];
    if (stored == value) return;
    stored = std::move(value);
    unsaved.insert(key);
  }

  void Open(bool mayMoveAside) {
    try {
      Database opened(path, Database::Access::ReadWrite);
      // Long enough for another copy of the game to finish closing.
      opened.Execute("PRAGMA busy_timeout = 250");
      values = ReadAll(opened);
      opened.SetCheckpointOnClose(true);
      opened.Execute("PRAGMA busy_timeout = 0");
      database = std::move(opened);
    } catch (const DatabaseError& error) {
      if (error.damaged && mayMoveAside && StartFresh()) return;
      values = ReadSnapshot(path);
      Warn(error);
    }
  }

  bool StartFresh() {
    const std::optional<std::string> aside = MoveAside(path);
    if (!aside) return false;
    LogWarning(fmt::format("Preferences: {} was damaged and is kept as {}", path, *aside));
    Open(false);
    return true;
  }

  // What fails is tried again by the next save.
  template <typename Work>
  void Write(Work work) {
    if (!database) return;
    try {
      if (!writable) MakeWritable();
      work();
    } catch (const DatabaseError& error) {
      database->RollBack();
      Warn(error);
    }
  }

  void MakeWritable() {
    database->Execute(SavingPragmas);
    database->Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    database->Execute(StartJournal);
    writable = true;
  }

  void Commit() {
    database->Execute("BEGIN IMMEDIATE");
    Statement put = database->Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    for (const std::string& key : unsaved) {
      if (const auto found = values.find(key); found != values.end()) {
        put.Run({key, found->second});
      } else {
        database->Prepare("DELETE FROM prefs WHERE key = ?").Run({key});
      }
    }
    database->Execute("COMMIT");
    unsaved.clear();
  }

  void Warn(const DatabaseError& error) {
    if (!std::exchange(warned, true)) LogWarning(fmt::format("Preferences: cannot save to {}: {}", path, error.what()));
  }
};

Preferences::Preferences(const std::string& path) : store(std::make_unique<Store>(Store{.path = path})) {
  if (path.empty()) return;
  std::error_code ignored;
  fs::create_directories(fs::path(path).parent_path(), ignored);
  store->Open(true);
  store->Write([] {});
}

Preferences::~Preferences() = default;

std::string Preferences::DefaultPath(const std::string& application) {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / application / "prefs.db";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share" / application / "prefs.db";
  LogWarning("Preferences: there is no home folder, so nothing will be saved");
  return {};
}

std::optional<int> Preferences::GetInt(const std::string& key) const {
  const auto* integer = store->Find<std::int64_t>(key);
  if (!integer || !std::in_range<int>(*integer)) return std::nullopt;
  return static_cast<int>(*integer);
}

std::optional<float> Preferences::GetFloat(const std::string& key) const {
  const auto* real = store->Find<double>(key);
  if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
  return std::nullopt;
}

std::optional<std::string> Preferences::GetText(const std::string& key) const {
  const auto* text = store->Find<std::string>(key);
  return text ? std::optional(*text) : std::nullopt;
}

void Preferences::SetInt(const std::string& key, int value) {
  store->Set(key, std::int64_t{value});
}

void Preferences::SetFloat(const std::string& key, float value) {
  store->Set(key, double{value});
}

void Preferences::SetText(const std::string& key, std::string value) {
  store->Set(key, std::move(value));
}

void Preferences::Delete(const std::string& key) {
  if (store->values.erase(key)) store->unsaved.insert(key);
}

void Preferences::Save() {
  if (!store->unsaved.empty()) store->Write([&] { store->Commit(); });
}

void Preferences::Checkpoint() {
  Save();
  store->Write([&] {
    store->database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    store->database->Execute(StartJournal);
  });
}

}  // namespace korvane
