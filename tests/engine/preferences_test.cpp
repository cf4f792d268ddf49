/*
 * Tests the preferences store against real SQLite files in a temporary folder. A Preferences
 * object holds values in memory, Save writes them out, and a second object opened on the same path
 * shows what really reached the disk. Raw Database connections and file operations play the part
 * of damage, locks and other programs. The last tests use child processes, because limits, a
 * changed user or a sudden kill must not strike the test program itself.
 */
#include "engine/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/database.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

std::string Contents(const fs::path& file) {
  // A file that does not exist reads as an empty string, which the damage test relies on where
  // there is no -wal file.
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

class Store : public testing::Test {
 protected:
  void SaveLevel(int level) const {
    Preferences preferences(path);
    preferences.SetInt("level", level);
    preferences.Save();
  }

  std::optional<int> Level() const { return Preferences(path).GetInt("level"); }
  Database Connect() const { return {path, Database::Access::ReadWrite}; }

  TempFolder folder;
  // Must come after folder, from which it is initialised. The blank, percent sign, question mark
  // and hash would change the meaning of the path if it were put unescaped into a URI.
  const std::string path = folder.Path() / "odd %20?# name" / "prefs.db";
};

TEST_F(Store, KeepsWhatWasSavedAndNothingElse) {
  // The s suffix keeps the part after the zero byte, which a plain literal would lose. The text
  // serves as key and value, so quotes, a zero byte and accents have to survive in both.
  const std::string text = "é'); DROP TABLE prefs; --\0 42"s;
  SaveLevel(3);
  {
    Preferences preferences(path);
    preferences.SetInt("least", INT_MIN);
    preferences.SetFloat("volume", 0.1f);
    // Has to be stored as a real number although it is whole, because GetFloat does not accept an
    // integer, as the next test shows with "level".
    preferences.SetFloat("whole", 1);
    preferences.SetText(text, text);
    preferences.SetText("empty", "");
    preferences.Delete("level");
    preferences.Save();
    // Set after the last Save, so it must vanish with the object: destruction does not save.
    preferences.SetInt("unsaved", 1);
  }
  const Preferences preferences(path);
  EXPECT_EQ(preferences.GetInt("least"), INT_MIN);
  EXPECT_EQ(preferences.GetFloat("volume"), 0.1f);
  EXPECT_EQ(preferences.GetFloat("whole"), 1.0f);
  EXPECT_EQ(preferences.GetText(text), text);
  EXPECT_EQ(preferences.GetText("empty"), "");
  EXPECT_FALSE(preferences.GetInt("level") || preferences.GetInt("unsaved"));
}

TEST_F(Store, ReadsAValueOfTheWrongTypeOrSizeAsAbsent) {
  SaveLevel(3);
  // Each row misses a getter by type or by range: 2147483648 is one more than the largest int, and
  // 1e300 exceeds the largest float. The row with a NULL key must not keep the others from being
  // read.
  Connect().Execute(
      "INSERT INTO prefs VALUES ('text', '12'), ('real', 1.5), ('wide', 2147483648), ('huge', 1e300), "
      "('blob', x'31'), ('null', NULL), (NULL, 1)");
  const Preferences preferences(path);
  for (const char* key : {"text", "real", "wide", "blob", "null"}) EXPECT_FALSE(preferences.GetInt(key)) << key;
  for (const char* key : {"text", "level", "huge"}) EXPECT_FALSE(preferences.GetFloat(key)) << key;
  for (const char* key : {"level", "real", "blob"}) EXPECT_FALSE(preferences.GetText(key)) << key;
  EXPECT_EQ(preferences.GetInt("level"), 3);
}

TEST_F(Store, CheckpointLeavesEverythingInTheMainFile) {
  Preferences preferences(path);
  preferences.SetInt("level", 5);
  preferences.Checkpoint();
  // Copies the main file alone while the store is still open, so anything left in the write-ahead
  // log would be missing from the copy.
  fs::copy(path, folder.Path() / "copy.db");
  EXPECT_EQ(Preferences(folder.Path() / "copy.db").GetInt("level"), 5);
}

TEST_F(Store, MovesADamagedStoreAsideAndOverwritesNoEarlierOne) {
  // In turn: the file replaced by text, cut short, overwritten from byte 4096 on, and a sound
  // database whose table lacks a column. The fstream opens without truncating, unlike the
  // ofstream.
  const std::function<void()> damages[] = {
      [&] { std::ofstream(path) << "no database, but long enough to be taken for the head of one"; },
      [&] { fs::resize_file(path, 5000); },
      [&] { std::fstream(path).seekp(4096) << std::string(4096, 'x'); },
      [&] { Connect().Execute("ALTER TABLE prefs DROP COLUMN value"); },
  };
  std::vector<std::string> damaged;
  SaveLevel(9);
  for (const auto& damage : damages) {
    damage();
    // Taken before the store is opened again, since opening moves the files away. They are
    // compared only after the last round, so an aside file overwritten by a later one would show.
    damaged.push_back(Contents(path) + Contents(path + "-wal"));
    EXPECT_EQ(Level(), std::nullopt);
    SaveLevel(9);
    EXPECT_EQ(Level(), 9);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string aside = path + ".damaged-" + std::to_string(i + 1);
    EXPECT_TRUE(Contents(aside) + Contents(aside + "-wal") == damaged[i]) << aside;
  }
}

TEST_F(Store, PlaysOnWhileTheStoreIsBusyAndCatchesUpLater) {
  SaveLevel(3);
  Preferences preferences(path);
  Database other = Connect();
  // Takes the write lock but still lets others read, so Level below can open the store.
  other.Execute("BEGIN IMMEDIATE");
  testing::internal::CaptureStderr();
  for (const int level : {4, 5}) {
    preferences.SetInt("level", level);
    preferences.Save();
  }
  // Two saves fail but only one line is printed: the complaint is not repeated.
  EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
  EXPECT_EQ(preferences.GetInt("level"), 5);
  EXPECT_EQ(Level(), 3);

  other.RollBack();
  // Nothing was set since the failed saves, so Save has to remember that 5 is still unwritten.
  preferences.Save();
  EXPECT_EQ(Level(), 5);
}

TEST_F(Store, NeverWritesToAStoreThatWasLockedAtLaunch) {
  SaveLevel(30);
  std::optional<Database> other = Connect();
  // In write-ahead mode BEGIN EXCLUSIVE alone would still admit readers; the locking mode shuts
  // them out as well. Preferences therefore starts without having seen the 30, and must not
  // replace it even once the lock is gone.
  other->Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
  Preferences preferences(path);
  other.reset();
  preferences.SetInt("level", 1);
  preferences.Checkpoint();
  EXPECT_EQ(Level(), 30);
}

TEST_F(Store, ReadsAStoreThatTakesNoWritesAndLeavesItAlone) {
  const std::function<void()> obstacles[] = {
      [&] {
        // No file may grow, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        // Growing a file past the limit raises SIGXFSZ, which would end the process. With the
        // signal ignored, the write fails with an error instead.
        setrlimit(RLIMIT_FSIZE, &nothing);
      },
      [&] {
        constexpr uid_t Nobody = 65534;
        // Nobody must be able to pass through the outer folder. The inner one then refuses new
        // files, so no log can be created beside the store.
        fs::permissions(folder.Path(), fs::perms{0755});
        fs::permissions(fs::path(path).parent_path(), fs::perms{0555});
        fs::permissions(path, fs::perms{0444});
        // Permissions do not bind root.
        if (geteuid() == 0 && setuid(Nobody) != 0) _exit(EXIT_FAILURE);
      },
  };
  SaveLevel(30);
  for (const auto& obstacle : obstacles) {
    const std::string before = Contents(path);
    const auto play = [&] {
      obstacle();
      Preferences preferences(path);
      const int found = preferences.GetInt("level").value_or(0);
      preferences.SetInt("level", found + 1);
      preferences.Checkpoint();
      // 31 proves two things at once: the stored 30 was read, and the new value counts in memory
      // though it cannot be written.
      _exit(*preferences.GetInt("level"));
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(31), "");
    // Limits and user end with the child, but permissions stay on the disk and have to be given
    // back here.
    fs::permissions(fs::path(path).parent_path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(Contents(path) == before);
    EXPECT_EQ(Level(), 30);
  }
}

// Writes each number to the pipe once it is saved, under two keys and with a text of many pages between them.
[[noreturn]] void SaveForEver(const std::string& path, int pipe) {
  Preferences preferences(path);
  for (int number = preferences.GetInt("a").value_or(0) + 1;; ++number) {
    preferences.SetInt("a", number);
    preferences.SetText("bulk", std::string(20'000, static_cast<char>('a' + number % 26)));
    preferences.SetInt("z", number);
    preferences.Save();
    // Sent only after Save has returned, so each number the parent reads stands for a finished
    // save.
    if (write(pipe, &number, sizeof number) < 0) _exit(EXIT_FAILURE);
    if (number % 7 == 0) preferences.Checkpoint();
  }
}

TEST_F(Store, LosesNoSaveAndTearsNoneWhenTheProcessIsKilled) {
  for (int round = 1; round <= 12; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver(path, ends[1]);
    // Without this the parent itself would hold the pipe open, and read would wait for ever after
    // the child's death.
    close(ends[1]);
    int saved = 0;
    for (int saves = 1; read(ends[0], &saved, sizeof saved) > 0; ++saves) {
      // After the kill the loop goes on, so that numbers already in the pipe are read too and
      // saved ends as the last one reported. The delay grows by 37 microseconds a round to strike
      // at different moments.
      if (saves != round) continue;
      usleep(round * 37);
      kill(child, SIGKILL);
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);

    const Preferences preferences(path);
    const int found = preferences.GetInt("a").value_or(0);
    EXPECT_GE(saved, round);
    // The kill can fall between a finished save and its report, hence one more is allowed. The
    // other two keys must belong to the same number, or a save was torn.
    EXPECT_THAT(found, testing::AnyOf(saved, saved + 1));
    EXPECT_EQ(preferences.GetInt("z"), found);
    EXPECT_TRUE(preferences.GetText("bulk") == std::string(20'000, static_cast<char>('a' + found % 26)));
  }
}

}  // namespace
}  // namespace korvane
