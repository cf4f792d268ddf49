// The server's version file, and the package that is chosen from it.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "base/utf8.h"
#include "fuzzing/fuzz.h"
#include "services/published_version.h"

namespace korvane {
namespace {

// Nothing in it leads to another folder, host or query, whoever decodes the address.
bool StaysInItsFolder(std::string_view name) {
  // '%' is refused because "%2F" would decode to a slash. isgraph refuses spaces and control
  // characters, and the unsigned parameter keeps bytes above 127 from reaching it as negative
  // numbers.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:?#%@") == name.npos &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isgraph(c); });
}

void CheckPackage(const Package& package, const nlohmann::json& file, bool is32Bit) {
  Require(StaysInItsFolder(package.fileName), "the package is a file of the update folder");
  Require(package.size > 0, "it has a size");
  // Decoding and encoding again gives the same bytes only if they were well formed.
  Require(package.version == Utf8::Encode(Utf8::Decode(package.version)), "its version is UTF-8");

  // The key is looked for first, as operator[] on a const object must not be given a missing one.
  const auto says = [&](const char* key, const auto& value) { return file.contains(key) && file[key] == value; };
  const auto isListedAs = [&](const char* name, const char* size) {
    return says(name, package.fileName) && says(size, package.size);
  };
  // A name from one pair with the size of the other fails, and "apk32" is only allowed for a
  // 32-bit phone.
  Require(isListedAs("apk", "size") || (is32Bit && isListedAs("apk32", "size32")), "its name and size belong together");
  // Build 0 is let through without a published number to match.
  Require(package.build == 0 || says("build", package.build), "its build is the published one");
}

}  // namespace

void Fuzz(std::string_view input) {
  const auto published = PublishedVersion::FromJson(input);
  if (!published) return;
  // Parsed again so that the package can be compared with the raw fields. parse throws on
  // malformed JSON, so an input that only FromJson accepts ends the program here.
  const auto file = nlohmann::json::parse(input);
  for (const bool is32Bit : {false, true}) {
    if (const auto package = published->PackageFor(is32Bit)) CheckPackage(*package, file, is32Bit);
  }
  Require(!published->PackageFor(false) || published->PackageFor(true),
          "a 32-bit phone falls back on the main package");
}

}  // namespace korvane
