#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// One file that can be installed.
struct Package {
  int build = 0;
  std::string version;
  // In the server's update folder.
  std::string fileName;
  std::int64_t size = 0;
};

// The server's version file. The fields' names are its keys.
struct PublishedVersion {
  int build = 0;
  std::string version;
  std::string apk;
  std::string apk32;
  std::int64_t size32 = 0;
  std::string date;
  std::int64_t size = 0;
  std::string notes;

  static std::optional<PublishedVersion> FromJson(std::string_view text);

  // None unless a plain file name and a size are given. A 32-bit process takes its own package where there is one.
  std::optional<Package> PackageFor(bool is32Bit) const;
};

}  // namespace korvane
