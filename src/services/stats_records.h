#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/stats.h"

// What telemetry stores and sends. The fields' names are their JSON keys; docs/services.md has the format.
namespace korvane {

// One game.
struct Stats::Run {
  std::string m;  // mode
  int lv = 0;     // level
  std::string r;  // result; empty while the game runs
  int sc = 0;     // score
  int d = 0;      // active seconds
  int p = 0;      // pieces placed
  int sw = 0;     // swipes
  int ln = 0;     // lines cleared
  int cb = 0;     // best combo
  int sv = 0;     // saved
  int rs = 0;     // resumed
  int sk = 0;     // goal card skipped
  int bt = 0;     // the character's trust, shifted to start at 1
  int dv = 0;     // developer codes used
  float t0 = 0;   // session clock at the start
};

// How often one event happened in a session.
struct Stats::Ev {
  std::string k;
  int n = 0;
};

// One stretch of time in front of the game.
struct Stats::Sess {
  std::string u;       // identifier
  std::int64_t t = 0;  // opening time, Unix seconds
  int tz = 0;          // minutes ahead of UTC
  int d = 0;           // active seconds at the last pause, rounded
  std::vector<Run> g;
  std::vector<Ev> e;
  float act = 0;  // active seconds at the last pause
};

// Everything that is kept between launches.
struct Stats::Queue {
  std::vector<Sess> s;  // closed sessions, oldest first
  std::optional<Sess> cur;
  std::int64_t paused = 0;  // Unix seconds of the last pause or start

  // An unreadable text gives an empty queue.
  static Queue FromJson(std::string_view text);
  std::string ToJson() const;
};

// One upload.
struct Stats::Batch {
  int v = 1;       // format
  std::string id;  // install identifier
  int b = 0;       // installed build
  std::string dev;
  std::string os;
  std::string lang;
  int snd = 0;  // sound effects on
  int hap = 0;  // vibration on
  std::vector<Sess> s;

  std::string ToJson() const;
};

}  // namespace korvane
