/*
 * Turns the text of the server's version file into a PublishedVersion and picks the package that
 * suits the process. The key table drives the parsing, while file names and sizes are judged only
 * in PackageFor, so a text that parses may still offer nothing.
 */
#include "services/published_version.h"

#include "services/json_record.h"

namespace korvane {
namespace {

// The name is joined to an address, so it may hold nothing that means something there.
bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-+";
  // "../k.apk" fails twice: it begins with a dot, and the slash is not in Plain.
  return !name.empty() && name.front() != '.' && name.find_first_not_of(Plain) == std::string_view::npos;
}

}  // namespace

template <>
constexpr auto JsonFields<PublishedVersion> =
    std::tuple{JsonField{"build", &PublishedVersion::build},   JsonField{"version", &PublishedVersion::version},
               JsonField{"apk", &PublishedVersion::apk},       JsonField{"apk32", &PublishedVersion::apk32},
               JsonField{"size32", &PublishedVersion::size32}, JsonField{"date", &PublishedVersion::date},
               JsonField{"size", &PublishedVersion::size},     JsonField{"notes", &PublishedVersion::notes}};

std::optional<PublishedVersion> PublishedVersion::FromJson(std::string_view text) {
  return ReadJson<PublishedVersion>(text);
}

std::optional<Package> PublishedVersion::PackageFor(bool is32Bit) const {
  // An unusable apk32 falls through to the general package: with size32 at 0, a 32-bit process
  // gets apk.
  if (is32Bit && IsPlainFileName(apk32) && size32 > 0) return Package{build, version, apk32, size32};
  if (IsPlainFileName(apk) && size > 0) return Package{build, version, apk, size};
  return std::nullopt;
}

}  // namespace korvane
