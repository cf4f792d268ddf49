#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/http.h"
#include "engine/java.h"
#include "support/temp_folder.h"

namespace korvane {

// Stands in for an Android phone. It answers the Java bridge with a package manager, permissions, a download manager
// that really fetches, and an activity that records the intents it is asked to start. It outlasts launches of the game.
class Phone final : public Device, JavaVm {
 public:
  struct Download {
    std::string url;
    std::string title;
    std::string type;
    std::filesystem::path file;
    HttpAnswer answer;
  };

  struct Intent {
    std::string action;
    std::string data;
    std::string type;
    int flags = 0;

    friend bool operator==(const Intent&, const Intent&) = default;
  };

  // The one certificate that it trusts, in PEM form.
  explicit Phone(std::string certificate) : certificate(std::move(certificate)) {}

  std::string Model() const override { return "Stand-in 1"; }
  std::string OperatingSystem() const override { return "Android 14"; }
  bool Is32Bit() const override { return is32Bit; }
  int UtcOffsetMinutes(std::int64_t) const override { return 60; }
  std::optional<std::string> CacheFolder() const override { return folder.Path(); }
  bool IsOnline() const override { return online; }
  HttpCall Fetch(HttpRequest request) const override;
  JavaBridge Java() override { return JavaBridge(this); }

  std::filesystem::path DownloadFolder() const { return folder.Path() / "Download"; }
  // References not released, and cursors not closed.
  int Leaks() const { return static_cast<int>(objects.size()) + openCursors; }

  int installedBuild = 7;
  bool is32Bit = false;
  bool online = true;
  bool mayInstall = true;
  bool mayNotify = false;
  // How much of every download has arrived.
  double downloaded = 1;
  // Cuts the time-out of every request short, so that no test has to sit one out.
  std::chrono::milliseconds patience = std::chrono::milliseconds::max();
  // The Java methods that throw.
  std::set<std::string, std::less<>> failing;

  // As the game made them.
  mutable std::vector<HttpRequest> requests;
  std::map<std::int64_t, Download> downloads;
  std::vector<Intent> intents;
  std::vector<std::string> permissionsAsked;
  int notificationPlans = 0;

 private:
  struct Object;

  JavaValue Activity() override;
  JavaValue New(std::string_view type, const JavaArguments& arguments) override;
  JavaValue CallStatic(std::string_view type, std::string_view method, const JavaArguments& arguments) override;
  JavaValue Call(JavaRef object, std::string_view method, const JavaArguments& arguments) override;
  JavaValue Field(JavaRef object, std::string_view name) override;
  void Release(JavaRef object) noexcept override;

  JavaValue CallActivity(std::string_view method, const JavaArguments& arguments);
  JavaValue CallPackageManager(std::string_view method, const JavaArguments& arguments);
  JavaValue CallDownloadManager(std::string_view method, const JavaArguments& arguments);
  JavaValue CallCursor(const Object& cursor, std::string_view method, const JavaArguments& arguments);
  std::vector<std::int64_t> Advance(std::int64_t id);

  JavaRef Make(std::string_view type, std::string text = {});
  JavaRef Refer(std::shared_ptr<Object> object);
  Object& Get(const JavaValue& reference, std::string_view type) const;
  void FailIfAsked(std::string_view method) const;

  std::string certificate;
  TempFolder folder;
  std::map<JavaRef, std::shared_ptr<Object>> objects;
  std::uintptr_t lastReference = 0;
  std::int64_t lastDownload = 5'000'000'000;
  int openCursors = 0;
};

}  // namespace korvane
