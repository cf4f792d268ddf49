/*
 * Walks the update check through whole launches against a simulated phone and a local web server.
 * Owner rebuilds the engine, the screens and the check each time, while the store and the phone
 * carry over, so a path can stop halfway and go on in the next launch. Each entry of Paths ends in
 * an Outcome, which one parameterised test compares with what is left on the phone, in the store
 * and in the recorded events. The tests after it cover the requests made to Android and the choice
 * of package.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "launcher.h"
#include "services/stats_records.h"
#include "services/update_check.h"
#include "ui/screens.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Exactly 1.5 MB, so a fifth of it shows as "0.3 / 1.5 MB".
constexpr int PackageSize = 3 * 1024 * 1024 / 2;
constexpr const char* VersionFile = "/korvane/version.json";

// Where a path through the update check leaves things.
struct Outcome {
  // Requests to open the package that the phone accepted, not finished installations.
  int installs = 0;
  // Offers and skips come from the telemetry events, added up over all launches of a path.
  int offers = 0;
  int skips = 0;
  // Those that the download manager still knows.
  int downloads = 0;
  // Whether the store still holds a build or a download for a later launch to take up.
  bool remembered = false;
  bool file = false;

  // EXPECT_EQ compares with this operator, and GoogleTest finds PrintTo by argument-dependent
  // lookup to describe a mismatch.
  friend bool operator==(const Outcome&, const Outcome&) = default;
  friend void PrintTo(const Outcome& o, std::ostream* out) {
    *out << fmt::format("installs {}, offers {}, skips {}, downloads {}, remembered {}, file {}", o.installs, o.offers,
                        o.skips, o.downloads, o.remembered, o.file);
  }
};

// The phone has build 7, and the server build 8.
class Owner : public Launcher {
 public:
  Owner() {
    server.Serve("/korvane/game.apk", std::string(PackageSize, 'P'));
    Publish(8);
  }

  // The size is only what the version file claims. It need not match the package served, and
  // WrongLength depends on that.
  void Publish(int build, const std::string& apk = "game.apk", int size = PackageSize) {
    server.Serve(VersionFile,
                 fmt::format(R"({{"build":{0},"version":"1.{0}","apk":"{1}","size":{2}}})", build, apk, size));
  }

  // Launches, and lets the check get as far as it can without the player.
  void Check() {
    // A launch drops whatever was not saved, so the events of the previous one are written first.
    // On the first call there is no Stats yet to pause.
    if (check) Save();
    // The check was built on the engine, the sounds and the statistics that Launch replaces, so it
    // has to go before them.
    check.reset();
    Launch();
    kit = std::make_unique<Kit>(*sfx);
    screens = BuildUI(GetEngine().scene, *kit, GetEngine().resources, "1.7");
    check = std::make_unique<UpdateCheck>(GetEngine(), *device, settings.server, *stats, *kit, screens.update);
    check->Start();
    AwaitNetwork(*this, [&] { return !Sees("CHECKING FOR UPDATES…"); });
    Run(0.3f);
  }

  // The phone stays at one half through later launches, until Finish.
  void CheckUntilHalfDownloaded() {
    phone.downloaded = 0.5;
    Check();
  }

  // The check notices the finished download as time runs on, and goes on to the installation.
  void Finish() {
    phone.downloaded = 1;
    Run(0.3f);
  }

  void Choose(std::string_view button) {
    Tap(button);
    Run(0.3f);
  }

  Outcome Result() {
    // Counted reads the store, so the open session has to be written there first.
    Save();
    const auto installs = std::ranges::count(phone.intents, "android.intent.action.VIEW", &Phone::Intent::action);
    return {static_cast<int>(installs),
            Counted("update_offer"),
            Counted("update_skip"),
            static_cast<int>(phone.downloads.size()),
            Store().GetInt("updateBuild") || Store().GetText("updateDownload"),
            exists(phone.DownloadFolder() / "update.apk")};
  }

  // The check is given the kit and a part of the screens. Being declared last, it is destroyed
  // first.
  std::unique_ptr<Kit> kit;
  Screens screens;
  std::unique_ptr<UpdateCheck> check;

 private:
  // The server takes no statistics, so the events of every launch pile up in the queue.
  void Save() { stats->OnPause(true); }

  // Expects a saved queue with an open session, which Save provides. Equal events within a session
  // share one record, so their counts are added and not the records.
  int Counted(std::string_view key) {
    Stats::Queue queue = Stats::Queue::FromJson(*Store().GetText("statsQueue"));
    queue.s.push_back(*queue.cur);
    int count = 0;
    for (const Stats::Sess& session : queue.s) {
      for (const Stats::Ev& event : session.e) count += event.k == key ? event.n : 0;
    }
    return count;
  }
};

struct Path {
  const char* name;
  void (*walk)(Owner& owner);
  Outcome outcome;
};

// Handing over the package does not clean up. The download, the file and the stored note stay
// until a launch finds that the published build is no longer newer, as in NotNewer.
constexpr Outcome Installed{.installs = 1, .offers = 1, .downloads = 1, .remembered = true, .file = true};

const Path Paths[] = {
    {"NotNewer",
     [](Owner& owner) {
       // Build 9 is both installed and published, and equal is not newer. The half-finished
       // download of build 8 is cleared away with its file and its note.
       owner.CheckUntilHalfDownloaded();
       owner.phone.installedBuild = 9;
       owner.Publish(9);
       owner.Check();
     },
     {.offers = 1}},
    {"DownloadWithProgress",
     [](Owner& owner) {
       owner.phone.downloaded = 0.2;
       owner.Check();
       EXPECT_THAT(owner.Texts(),
                   ElementsAre("KORVANE", "DOWNLOADING VERSION 1.8\n0.3 / 1.5 MB", "PLAY WITHOUT UPDATING"));
       // The fill is measured against the bar, so the check does not depend on the size of the
       // screen.
       const UpdateView& view = owner.screens.update;
       EXPECT_NEAR(view.fill.WorldBounds().Size().x / view.bar.WorldBounds().Size().x, 0.2, 0.001);
       owner.Finish();
     },
     Installed},
    {"Resume",
     [](Owner& owner) {
       // The second launch takes up the running download, hence a single offer and a single
       // download.
       owner.CheckUntilHalfDownloaded();
       owner.Check();
       owner.Finish();
     },
     Installed},
    {"DownloadVanishedWhileAway",
     [](Owner& owner) {
       // The phone has forgotten the download, so the update is offered and fetched anew.
       owner.CheckUntilHalfDownloaded();
       owner.phone.downloads.clear();
       owner.Check();
       owner.Finish();
     },
     {.installs = 1, .offers = 2, .downloads = 1, .remembered = true, .file = true}},
    {"OlderBuildStillDownloading",
     [](Owner& owner) {
       // The download of build 8 is given up for build 9. There are two offers, but one download
       // is left.
       owner.CheckUntilHalfDownloaded();
       owner.Publish(9);
       owner.Check();
       owner.Finish();
     },
     {.installs = 1, .offers = 2, .downloads = 1, .remembered = true, .file = true}},
    {"Skip",
     [](Owner& owner) {
       // Declining drops the running download, its file and the note of it.
       owner.CheckUntilHalfDownloaded();
       owner.Choose("PLAY WITHOUT UPDATING");
     },
     {.offers = 1, .skips = 1}},
    {"WrongLength",
     [](Owner& owner) {
       // The file arrives one byte shorter than announced. It is not installed, and though it
       // stays on the phone, nothing is remembered of it.
       owner.Publish(8, "game.apk", PackageSize + 1);
       owner.Check();
     },
     {.offers = 1, .downloads = 1, .file = true}},
    {"FailedDownload",
     [](Owner& owner) {
       owner.Publish(8, "missing.apk");
       owner.Check();
     },
     {.offers = 1}},
    {"InstallNotYetAllowed",
     [](Owner& owner) {
       // Without the permission the phone is sent to the settings page instead, which does not
       // count as an installation. The retry makes the only one.
       owner.phone.mayInstall = false;
       owner.Check();
       EXPECT_TRUE(owner.Sees("Allow Korvane to install updates"));
       EXPECT_THAT(owner.phone.intents, ElementsAre(Phone::Intent{"android.settings.MANAGE_UNKNOWN_APP_SOURCES",
                                                                  "package:com.brambleworks.korvane"}));
       owner.phone.mayInstall = true;
       owner.Choose("TRY AGAIN");
     },
     Installed},
    {"InstallRefusedAndPutOff",
     [](Owner& owner) {
       // A refused start is not recorded by the phone, so neither attempt counts. LATER keeps the
       // download, and the next launch installs it without a new offer.
       owner.phone.failing = {"startActivity"};
       owner.Check();
       owner.Choose("TRY AGAIN");
       EXPECT_TRUE(owner.Sees("Android refused the update: startActivity is not permitted"));
       owner.Choose("LATER");
       EXPECT_FALSE(owner.Sees("LATER"));
       owner.phone.failing.clear();
       owner.Check();
     },
     Installed},
    {"NoVersionFile",
     [](Owner& owner) {
       // Broken JSON, an error status and silence each leave the running download as it was. The
       // silent server comes last because the hold is not released.
       owner.CheckUntilHalfDownloaded();
       owner.server.Serve(VersionFile, R"({"build":)");
       owner.Check();
       owner.server.Serve(VersionFile, "{}", 503);
       owner.Check();
       owner.server.Hold(true);
       owner.phone.patience = 200ms;
       owner.Check();
     },
     {.offers = 1, .downloads = 1, .remembered = true, .file = true}},
    {"AndroidFails",
     [](Owner& owner) {
       // Each call fails in a launch of its own, since the assignment replaces the former one.
       // Only one of the four launches gets as far as an offer.
       for (const char* method : {"getPackageInfo", "getExternalFilesDir", "enqueue", "getLong"}) {
         owner.phone.failing = {method};
         owner.Check();
         EXPECT_FALSE(owner.screens.update.panel.IsActive()) << method;
       }
     },
     {.offers = 1}},
};

class UpdatePath : public testing::TestWithParam<Path> {};

TEST_P(UpdatePath, EndsWithThePanelClosedAndNothingLeaked) {
  Owner owner;
  GetParam().walk(owner);
  EXPECT_FALSE(owner.screens.update.panel.IsActive());
  EXPECT_EQ(owner.Result(), GetParam().outcome);
  EXPECT_EQ(owner.phone.Leaks(), 0);
}

// The name in the table becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, UpdatePath, testing::ValuesIn(Paths), [](const auto& info) { return info.param.name; });

TEST(Update, AsksAndroidForTheRightThings) {
  Owner owner;
  // An old package in the cache folder, which the check is expected to delete.
  const std::filesystem::path leftover = *owner.phone.CacheFolder() + "/update.apk";
  std::ofstream(leftover) << "old";
  // A slash at the end of the address must not spoil the paths built from it.
  owner.settings.server += "/";
  // Failing to plan the notification must not hold up the update. The second launch makes up for
  // it without asking for the permission again.
  owner.phone.failing = {"schedule"};
  owner.Check();

  constexpr const char* PackageType = "application/vnd.android.package-archive";
  EXPECT_EQ(owner.phone.requests.at(0).timeout, 3s);
  ASSERT_EQ(owner.phone.downloads.size(), 1u);
  EXPECT_EQ(owner.phone.downloads.begin()->second.title, "Korvane 1.8");
  EXPECT_EQ(owner.phone.downloads.begin()->second.type, PackageType);
  EXPECT_THAT(owner.phone.intents,
              ElementsAre(Phone::Intent{"android.intent.action.VIEW",
                                        "content://com.brambleworks.korvane.fileprovider/Download/update.apk",
                                        PackageType, 0x10000001}));
  EXPECT_FALSE(exists(leftover));
  EXPECT_THAT(owner.phone.permissionsAsked, ElementsAre("android.permission.POST_NOTIFICATIONS"));

  owner.phone.failing.clear();
  owner.Check();
  EXPECT_EQ(owner.phone.notificationPlans, 1);
  EXPECT_EQ(owner.phone.permissionsAsked.size(), 1u);
}

TEST(Update, DoesNothingOnADesktopOrWithoutAServer) {
  Device desktop;
  for (const bool onDesktop : {true, false}) {
    Owner owner;
    // The device has to be set before Check, because Launch passes it to Stats. The other round
    // keeps the phone and takes away the server address.
    if (onDesktop) {
      owner.device = &desktop;
    } else {
      owner.settings = {};
    }
    owner.Check();
    EXPECT_EQ(owner.screens.update.text.Text(), "");
    EXPECT_THAT(owner.phone.requests, IsEmpty());
  }
}

TEST(Update, ChoosesThePackageAndTakesOnlyPlainFileNames) {
  const struct {
    const char* fields;
    bool is32Bit;
    const char* chosen;
  } cases[] = {
      {R"("apk":"a.apk","size":1,"apk32":"b.apk","size32":2)", false, "a.apk 1"},
      {R"("apk":"a.apk","size":1,"apk32":"b.apk","size32":2)", true, "b.apk 2"},
      {R"("apk":"a.apk","size":1,"apk32":"b.apk")", true, "a.apk 1"},
      {R"("apk":"a.apk","size":1,"apk32":"../b.apk","size32":2)", true, "a.apk 1"},
      {R"("apk":"Korvane-1.2_b.apk","size":5000000000)", false, "Korvane-1.2_b.apk 5000000000"},
      {R"("apk":"a.apk","size":-1)", false, "none"},
      {R"("size":1)", false, "none"},
      {R"("apk":"..","size":1)", false, "none"},
      {R"("apk":"up/a.apk","size":1)", false, "none"},
      {R"("apk":"%2e%2e%2fa.apk","size":1)", false, "none"},
      {R"("apk":"a.php?file=b","size":1)", false, "none"},
      {R"("apk":"a.apk\u0000","size":1)", false, "none"},
  };
  // A 32-bit phone gets its own package only if both its name and its size are usable, and
  // otherwise the general one. A version without a usable package still parses, but PackageFor
  // returns nothing. 5000000000 shows that a size may exceed 32 bits.
  for (const auto& [fields, is32Bit, chosen] : cases) {
    const auto package = PublishedVersion::FromJson(fmt::format("{{{}}}", fields)).value().PackageFor(is32Bit);
    EXPECT_EQ(package ? fmt::format("{} {}", package->fileName, package->size) : "none", chosen) << fields;
  }
}

}  // namespace
}  // namespace korvane
