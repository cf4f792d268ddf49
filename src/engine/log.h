#pragma once

#include <cstdio>
#include <string>

namespace korvane {

// One line in the platform's log, about something that the game goes on without.
inline void LogWarning(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace korvane
