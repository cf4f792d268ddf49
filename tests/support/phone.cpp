/*
 * Answers the game's Java calls from plain C++ data. Each Java object is an Object in a table,
 * which the game knows by a numbered reference. New, CallStatic and Call choose what to do by the
 * type and method names, and Make and Refer enter new objects in the table. The game must release
 * each reference and close each cursor, or Leaks counts them. A download goes through enqueue,
 * which fetches it, query, which writes the part that has arrived, and remove, which deletes it.
 */
#include "support/phone.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace korvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* PackageName = "com.brambleworks.korvane";

constexpr std::string_view ActivityClass = "android.app.Activity";
constexpr std::string_view CursorClass = "android.database.Cursor";
constexpr std::string_view DownloadManagerClass = "android.app.DownloadManager";
constexpr std::string_view FileClass = "java.io.File";
constexpr std::string_view IntentClass = "android.content.Intent";
constexpr std::string_view PackageInfoClass = "android.content.pm.PackageInfo";
constexpr std::string_view PackageManagerClass = "android.content.pm.PackageManager";
constexpr std::string_view QueryClass = "android.app.DownloadManager$Query";
constexpr std::string_view RequestClass = "android.app.DownloadManager$Request";
constexpr std::string_view UriClass = "android.net.Uri";

// A column's index is its place in this list, and Advance must fill its rows in the same order.
constexpr std::array<std::string_view, 3> Columns{"status", "total_size", "bytes_so_far"};
// These are the values of the constants in Android's DownloadManager.
constexpr int StatusRunning = 2;
constexpr int StatusSuccessful = 8;
constexpr int StatusFailed = 16;

// A call that Android would not understand is a fault of the game, so it throws something that the game lets through.
[[noreturn]] void Misuse(std::string_view what) {
  throw std::logic_error(fmt::format("the phone knows no {}", what));
}

const std::string& Text(const JavaValue& value) {
  return std::get<std::string>(value);
}

// The Java methods take a variable number of ids, which arrive as an array. Only the first is
// used, and an empty array throws.
std::int64_t OnlyId(const JavaArguments& arguments) {
  return std::get<std::vector<std::int64_t>>(arguments.at(0)).at(0);
}

}  // namespace

// An instance of any of the classes above, each of which uses the fields that it needs.
struct Phone::Object {
  std::string type;
  // A file's path or a URI.
  std::string text;
  Intent intent;
  Download download;
  // Download ids start above 5,000,000,000, so a query that was given no filter finds nothing.
  std::int64_t filter = 0;
  // One value for each of Columns, or empty when the query found no download.
  std::vector<std::int64_t> row;
};

HttpCall Phone::Fetch(HttpRequest request) const {
  // Recorded before the changes below, so tests see the request that the game made.
  requests.push_back(request);
  request.trustedCertificates = certificate;
  // Patience can only shorten a time-out: with 200 ms of it, a request for 30 s gets 200 ms and
  // one for 100 ms keeps its 100.
  request.timeout = std::min(request.timeout, patience);
  return HttpCall(std::move(request));
}

JavaValue Phone::Activity() {
  return Make(ActivityClass);
}

JavaValue Phone::New(std::string_view type, const JavaArguments& arguments) {
  Object object{.type = std::string(type)};
  if (type == FileClass) {
    object.text = Text(arguments.at(0));
  } else if (type == RequestClass) {
    object.download.url = Get(arguments.at(0), UriClass).text;
  } else if (type == IntentClass) {
    object.intent = {Text(arguments.at(0)), arguments.size() > 1 ? Get(arguments[1], UriClass).text : ""};
  } else if (type != QueryClass) {
    Misuse(type);
  }
  return Refer(std::make_shared<Object>(std::move(object)));
}

JavaValue Phone::CallStatic(std::string_view type, std::string_view method, const JavaArguments& arguments) {
  // Comes before the arguments are looked at, so a method listed in `failing` throws whatever it
  // is given.
  FailIfAsked(method);
  if (type == UriClass && method == "parse") return Make(UriClass, Text(arguments.at(0)));
  // Both of the others take the activity first.
  Get(arguments.at(0), ActivityClass);
  if (type == "androidx.core.content.FileProvider" && method == "getUriForFile") {
    const fs::path file = fs::relative(Get(arguments.at(2), FileClass).text, folder.Path());
    return Make(UriClass, fmt::format("content://{}/{}", Text(arguments.at(1)), file.string()));
  }
  if (type != "com.brambleworks.korvane.UpdateJob" || method != "schedule") Misuse(method);
  // Nothing is scheduled. The call is only counted, for tests to look at.
  ++notificationPlans;
  return {};
}

JavaValue Phone::Call(JavaRef reference, std::string_view method, const JavaArguments& arguments) {
  FailIfAsked(method);
  // A reference that was released, or never given out, throws std::out_of_range here.
  const std::shared_ptr<Object> object = objects.at(reference);
  const std::string& type = object->type;
  if (type == ActivityClass) return CallActivity(method, arguments);
  if (type == PackageManagerClass) return CallPackageManager(method, arguments);
  if (type == DownloadManagerClass) return CallDownloadManager(method, arguments);
  if (type == CursorClass) return CallCursor(*object, method, arguments);
  if (type == FileClass && method == "getAbsolutePath") return object->text;

  // The rest are setters, which answer a new reference to their object.
  if (type == RequestClass && method == "setTitle") {
    object->download.title = Text(arguments.at(0));
  } else if (type == RequestClass && method == "setMimeType") {
    object->download.type = Text(arguments.at(0));
  } else if (type == RequestClass && method == "setDestinationInExternalFilesDir") {
    Get(arguments.at(0), ActivityClass);
    // The same folder that getExternalFilesDir answers for this type. Only that method creates it,
    // so it must have been called before a query can write the file.
    object->download.file = folder.Path() / Text(arguments.at(1)) / Text(arguments.at(2));
  } else if (type == QueryClass && method == "setFilterById") {
    object->filter = OnlyId(arguments);
  } else if (type == IntentClass && method == "setDataAndType") {
    object->intent.data = Get(arguments.at(0), UriClass).text;
    object->intent.type = Text(arguments.at(1));
  } else if (type == IntentClass && method == "addFlags") {
    // Flags add up over several calls, as they do in Android.
    object->intent.flags |= std::get<int>(arguments.at(0));
  } else {
    Misuse(method);
  }
  // The new reference shares the object with the old one, so a change through either shows in
  // both. Each needs a release of its own.
  return Refer(object);
}

JavaValue Phone::Field(JavaRef object, std::string_view name) {
  if (objects.at(object)->type != PackageInfoClass || name != "versionCode") Misuse(name);
  return installedBuild;
}

void Phone::Release(JavaRef object) noexcept {
  // Releasing a reference twice ends the process, since a noexcept function cannot report the
  // mistake by throwing.
  if (objects.erase(object) == 0) std::terminate();
}

JavaValue Phone::CallActivity(std::string_view method, const JavaArguments& arguments) {
  if (method == "getPackageManager") return Make(PackageManagerClass);
  if (method == "getPackageName") return PackageName;
  if (method == "getSystemService" && Text(arguments.at(0)) == "download") return Make(DownloadManagerClass);
  // Android's values for a permission granted and denied.
  if (method == "checkSelfPermission") return mayNotify ? 0 : -1;
  if (method == "getExternalFilesDir") {
    const fs::path files = folder.Path() / Text(arguments.at(0));
    fs::create_directories(files);
    return Make(FileClass, files);
  }
  if (method == "requestPermissions") {
    // Only the first permission of a request is recorded.
    permissionsAsked.push_back(std::get<std::vector<std::string>>(arguments.at(0)).at(0));
  } else if (method == "startActivity") {
    // Stores a copy, so later setters on the intent do not alter the record.
    intents.push_back(Get(arguments.at(0), IntentClass).intent);
  } else {
    Misuse(method);
  }
  return {};
}

JavaValue Phone::CallPackageManager(std::string_view method, const JavaArguments& arguments) {
  if (method == "canRequestPackageInstalls") return mayInstall;
  if (method != "getPackageInfo" || Text(arguments.at(0)) != PackageName) Misuse(method);
  return Make(PackageInfoClass);
}

JavaValue Phone::CallDownloadManager(std::string_view method, const JavaArguments& arguments) {
  if (method == "enqueue") {
    // The download is copied out of the request, so later setters do not reach it. Its id does not
    // fit in 32 bits: the first is 5,000,000,001, and an id cut to an int would find nothing.
    Download& download = downloads[++lastDownload] = Get(arguments.at(0), RequestClass).download;
    // The answer is fetched here and kept, with no practical limit on its length. Progress is only
    // played afterwards, by Advance.
    download.answer =
        HttpCall({.url = download.url, .longestAnswer = SIZE_MAX, .trustedCertificates = certificate}).Take();
    return lastDownload;
  }
  if (method == "query") {
    const JavaRef cursor = Make(CursorClass);
    // The row is fixed at the time of the query. After a change to `downloaded` the game sees the
    // new progress only through a new query.
    objects.at(cursor)->row = Advance(Get(arguments.at(0), QueryClass).filter);
    ++openCursors;
    return cursor;
  }
  if (method != "remove") Misuse(method);
  // The extracted entry still holds the file's path after it has left the map. An unknown id gives
  // an empty one, and the answer 0.
  const auto removed = downloads.extract(OnlyId(arguments));
  if (removed) fs::remove(removed.mapped().file);
  return removed ? 1 : 0;
}

JavaValue Phone::CallCursor(const Object& cursor, std::string_view method, const JavaArguments& arguments) {
  if (method == "moveToFirst") return !cursor.row.empty();
  if (method == "getLong") return cursor.row.at(std::get<int>(arguments.at(0)));
  if (method == "getInt") return static_cast<int>(cursor.row.at(std::get<int>(arguments.at(0))));
  if (method == "getColumnIndex") {
    // An unknown name gives 3, one past the last column, and reading that column then throws.
    return static_cast<int>(std::ranges::find(Columns, Text(arguments.at(0))) - Columns.begin());
  }
  if (method != "close") Misuse(method);
  --openCursors;
  return {};
}

// Writes as much of the download as has arrived, and gives its row.
std::vector<std::int64_t> Phone::Advance(std::int64_t id) {
  const auto found = downloads.find(id);
  if (found == downloads.end()) return {};
  const HttpAnswer& answer = found->second.answer;
  // A failed fetch has no known size, hence the -1, and writes no file.
  if (!answer.succeeded) return {StatusFailed, -1, 0};
  const std::int64_t total = std::ssize(answer.text);
  // With 1000 bytes and `downloaded` at 0.5, 500 have arrived and the download is still running.
  // At 1 the two counts are equal and it has succeeded. An empty answer succeeds at once, as 0 of
  // 0 bytes are there.
  const auto arrived = static_cast<std::int64_t>(static_cast<double>(total) * downloaded);
  // Opening the file empties it, so each query writes it afresh from the start. Before the first
  // query there is no file.
  std::ofstream(found->second.file, std::ios::binary).write(answer.text.data(), arrived);
  return {arrived == total ? StatusSuccessful : StatusRunning, total, arrived};
}

JavaRef Phone::Make(std::string_view type, std::string text) {
  return Refer(std::make_shared<Object>(Object{std::string(type), std::move(text)}));
}

JavaRef Phone::Refer(std::shared_ptr<Object> object) {
  // Numbers start at 1 and are not used again after a release, so an old reference cannot come to
  // mean another object.
  const JavaRef reference{++lastReference};
  objects[reference] = std::move(object);
  return reference;
}

// Looks an object up and insists on its type, so that a file passed where a URI belongs is
// reported as misuse. The result is good only while some reference to the object is unreleased.
Phone::Object& Phone::Get(const JavaValue& reference, std::string_view type) const {
  Object& object = *objects.at(std::get<JavaRef>(reference));
  if (object.type != type) Misuse(fmt::format("{} in place of {}", object.type, type));
  return object;
}

void Phone::FailIfAsked(std::string_view method) const {
  // Throws JavaError, as a Java exception would reach the game, and not the std::logic_error that
  // Misuse keeps for wrong calls.
  if (failing.contains(method)) throw JavaError(fmt::format("{} is not permitted", method));
}

}  // namespace korvane
