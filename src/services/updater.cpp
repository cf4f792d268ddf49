/*
 * Reaches Android's services through Java calls: the installed build, the update job, the
 * notification permission, the download manager and the installer. Quietly turns a Java failure
 * into an empty answer, except in Install, which makes it a text for the player. Enqueue gives the
 * id by which Query and Remove find a download, and DownloadPath tells where its file ends up.
 */
#include "services/updater.h"

#include "base/language.h"
#include "engine/preferences.h"

namespace korvane {
namespace {

constexpr const char* NotifAskedKey = "notifAsked";

constexpr const char* NotifyPermission = "android.permission.POST_NOTIFICATIONS";
constexpr const char* PackageType = "application/vnd.android.package-archive";
constexpr const char* DownloadFolder = "Download";
constexpr const char* IntentClass = "android.content.Intent";
constexpr int PermissionGranted = 0;
constexpr int FlagActivityNewTask = 0x10000000;
constexpr int FlagGrantReadUriPermission = 0x1;

constexpr Phrase AllowInstalls{
    "Allow Korvane to install updates in the screen that just opened, then come back.",
    "Autorise Korvane à installer des mises à jour dans l'écran qui vient de s'ouvrir, puis reviens."};
constexpr Phrase Refused{"Android refused the update: ", "Android a refusé la mise à jour : "};

// What `calls` answers, or the empty value of that type if Java fails.
template <typename Calls>
auto Quietly(Calls calls) -> decltype(calls()) {
  try {
    return calls();
  } catch (const JavaError&) {
    // This holds for calls that return nothing as well, since void() is a valid expression.
    return decltype(calls())();
  }
}

JavaObject DownloadManager(const JavaObject& activity) {
  return activity.Call("getSystemService", {"download"});
}

DownloadProgress FirstRow(const JavaObject& cursor) {
  // An id that the download manager does not know gives a cursor without rows, and so the default
  // progress.
  if (!cursor.Call("moveToFirst").As<bool>()) return {};
  const auto column = [&](const char* name) { return cursor.Call("getColumnIndex", {name}).As<int>(); };
  DownloadProgress progress;
  progress.bytes = cursor.Call("getLong", {column("bytes_so_far")}).As<std::int64_t>();
  progress.total = cursor.Call("getLong", {column("total_size")}).As<std::int64_t>();
  // The number is cast unchanged, so the values of DownloadState must equal the manager's status
  // constants.
  progress.state = DownloadState{cursor.Call("getInt", {column("status")}).As<int>()};
  return progress;
}

}  // namespace

std::optional<int> Updater::InstalledBuild() const {
  // Every launch asks, and a desktop should not pay for an exception to find out.
  if (!java.IsConnected()) return std::nullopt;
  // The stated return type makes a failure come back as none; a plain int would come back as build
  // 0.
  return Quietly([&]() -> std::optional<int> {
    const JavaObject activity = java.Activity();
    const JavaObject packages = activity.Call("getPackageManager");
    const auto name = activity.Call("getPackageName").As<std::string>();
    return packages.Call("getPackageInfo", {name, 0}).Field("versionCode").As<int>();
  });
}

void Updater::PlanNotifications() {
  // Wrapped separately, so that a failure to schedule the job does not keep the permission from
  // being asked for.
  Quietly([&] { java.CallStatic("com.brambleworks.korvane.UpdateJob", "schedule", {java.Activity().Ref()}); });
  Quietly([&] { AskToNotify(); });
}

void Updater::AskToNotify() {
  if (preferences.GetInt(NotifAskedKey).value_or(0) != 0) return;
  const JavaObject activity = java.Activity();
  // A permission that is already granted leaves the key unset, so the one request is still to be
  // had if it is withdrawn later.
  if (activity.Call("checkSelfPermission", {NotifyPermission}).As<int>() == PermissionGranted) return;
  // Saved before the request, so the player is not asked again at the next launch even if the call
  // fails or goes unanswered.
  preferences.SetInt(NotifAskedKey, 1);
  preferences.Save();
  activity.Call("requestPermissions", {std::vector<std::string>{NotifyPermission}, 0});
}

std::optional<std::string> Updater::DownloadPath() const {
  return Quietly([&]() -> std::optional<std::string> {
    const JavaObject folder = java.Activity().Call("getExternalFilesDir", {DownloadFolder});
    // Must name the same folder and file as the destination in Enqueue, or the finished package
    // would not be found.
    return folder.Call("getAbsolutePath").As<std::string>() + "/" + FileName;
  });
}

std::optional<std::int64_t> Updater::Enqueue(const std::string& url, const std::string& title) {
  return Quietly([&]() -> std::optional<std::int64_t> {
    const JavaObject activity = java.Activity();
    const JavaObject request = java.New("android.app.DownloadManager$Request", {ParseUri(url).Ref()});
    const JavaObject manager = DownloadManager(activity);
    request.Call("setTitle", {title});
    request.Call("setMimeType", {PackageType});
    request.Call("setDestinationInExternalFilesDir", {activity.Ref(), DownloadFolder, FileName});
    const auto id = manager.Call("enqueue", {request.Ref()}).As<std::int64_t>();
    // An id of 0 or below counts as a failure, so callers have a single case to handle.
    return id > 0 ? std::optional(id) : std::nullopt;
  });
}

DownloadProgress Updater::Query(std::int64_t id) const {
  return Quietly([&] {
    const JavaObject manager = DownloadManager(java.Activity());
    const JavaObject query = java.New("android.app.DownloadManager$Query");
    // The Java method takes a variable number of long values, which is an array, hence the vector
    // around a single id.
    query.Call("setFilterById", {std::vector{id}});
    const JavaObject cursor = manager.Call("query", {query.Ref()});
    // The inner Quietly catches a failure while the row is read, so the cursor is still closed.
    const DownloadProgress progress = Quietly([&] { return FirstRow(cursor); });
    cursor.Call("close");
    return progress;
  });
}

void Updater::Remove(std::int64_t id) {
  Quietly([&] { DownloadManager(java.Activity()).Call("remove", {std::vector{id}}); });
}

std::optional<std::string> Updater::Install(const std::string& apkPath) {
  try {
    const JavaObject activity = java.Activity();
    const JavaObject packages = activity.Call("getPackageManager");
    const auto name = activity.Call("getPackageName").As<std::string>();
    // Without the right to install packages the player is sent to the system's settings. The text
    // returned counts as trouble, so UpdateCheck offers to try again after the player comes back.
    if (!packages.Call("canRequestPackageInstalls").As<bool>()) {
      const JavaObject uri = ParseUri("package:" + name);
      const JavaObject intent = java.New(IntentClass, {"android.settings.MANAGE_UNKNOWN_APP_SOURCES", uri.Ref()});
      activity.Call("startActivity", {intent.Ref()});
      return L::T(AllowInstalls);
    }
    const JavaObject file = java.New("java.io.File", {apkPath});
    // Android does not let a plain file address be handed to another application, so the provider
    // gives a content address instead. Its authority, the package name and ".fileprovider", must
    // match the one declared in the manifest.
    const JavaObject uri = java.CallStatic("androidx.core.content.FileProvider", "getUriForFile",
                                           {activity.Ref(), name + ".fileprovider", file.Ref()});
    const JavaObject intent = java.New(IntentClass, {"android.intent.action.VIEW"});
    // Set in one call, because on an Intent setData and setType each clear what the other has set.
    intent.Call("setDataAndType", {uri.Ref(), PackageType});
    // The read flag lets the installer open the content address, which belongs to this
    // application; the other starts it in a task of its own.
    intent.Call("addFlags", {FlagActivityNewTask | FlagGrantReadUriPermission});
    activity.Call("startActivity", {intent.Ref()});
    return std::nullopt;
  } catch (const JavaError& error) {
    // UpdateCheck shows this text on the panel, with the Java error's own message after the
    // phrase.
    return L::T(Refused) + error.what();
  }
}

JavaObject Updater::ParseUri(const std::string& text) const {
  // Not wrapped in Quietly: a failure has to reach the caller, which would otherwise go on with an
  // empty object.
  return java.CallStatic("android.net.Uri", "parse", {text});
}

}  // namespace korvane
