#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The address of a file in the game's folder on the maker's web server.
inline std::string ServerAddress(std::string_view server, std::string_view file) {
  while (server.ends_with('/')) server.remove_suffix(1);
  return std::string(server).append("/korvane/").append(file);
}

}  // namespace korvane
