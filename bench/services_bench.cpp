#include <benchmark/benchmark.h>

#include "engine/preferences.h"
#include "services/stats_records.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

// A full queue, as in a build without a server, of sessions with that many games each.
Stats::Queue FullQueue(std::size_t games) {
  const Stats::Run run{.m = "c", .lv = 42, .r = "w", .sc = 1234, .d = 95, .p = 31, .ln = 12, .t0 = 310.27f};
  return {.s = std::vector<Stats::Sess>(30, {.u = "0123456789abcdef", .g = std::vector(games, run)})};
}

void SaveOneValue(benchmark::State& state) {
  const TempFolder folder;
  Preferences preferences(folder.Path() / "prefs.db");
  int value = 0;
  for (auto _ : state) {
    preferences.SetInt("level", ++value);
    preferences.Save();
  }
}
// Fewer than would fill the journal: play pauses or quits long before that.
BENCHMARK(SaveOneValue)->Iterations(2000)->Unit(benchmark::kMillisecond);

// What the end of a game costs.
void SaveQueue(benchmark::State& state) {
  const TempFolder folder;
  Preferences preferences(folder.Path() / "prefs.db");
  Stats::Queue queue = FullQueue(state.range(0));
  for (auto _ : state) {
    ++queue.paused;
    preferences.SetText("statsQueue", queue.ToJson());
    preferences.Save();
  }
}
BENCHMARK(SaveQueue)->Arg(10)->Arg(200)->Iterations(30)->Unit(benchmark::kMillisecond);

// What a launch costs.
void ReadQueue(benchmark::State& state) {
  const std::string text = FullQueue(state.range(0)).ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(Stats::Queue::FromJson(text));
}
BENCHMARK(ReadQueue)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
