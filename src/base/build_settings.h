#pragma once

#include <string>

namespace korvane {

// What was chosen when the game was built. An empty value switches off the feature that needs it.
struct BuildSettings {
  std::string version;
  std::string devSalt;
  std::string devDigest;
  std::string server;
  std::string statsEncKey;  // base64
  std::string statsMacKey;  // base64

  static BuildSettings OfThisBuild();
};

}  // namespace korvane
