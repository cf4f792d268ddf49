// The game's first picture and peak memory, against those of a program that only opens the same window. The two are
// launched in turns, so that a busy machine slows both.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "measure/statistics.h"

namespace korvane {
namespace {

// Long enough for the music, which is rendered in the background, to count towards the peak.
constexpr std::chrono::seconds Lifetime(2);

struct Launches {
  const char* program;
  std::vector<double> milliseconds;
  std::vector<double> megabytes;

  // Whether the program showed a picture and quit cleanly.
  bool Launch(const std::filesystem::path& dataHome) {
    int output[2];
    if (pipe(output) != 0) return false;
    pid_t child = -1;
    milliseconds.push_back(MillisecondsOf([&] {
      child = fork();
      if (child == 0) Become(dataHome, output[1]);
      close(output[1]);
      for (char ignored = 0; read(output[0], &ignored, 1) > 0;) continue;
    }));
    close(output[0]);
    if (child < 0) return false;

    std::this_thread::sleep_for(Lifetime);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    megabytes.push_back(usage.ru_maxrss / 1024.0);
    return status == 0;
  }

  [[noreturn]] void Become(const std::filesystem::path& dataHome, int output) const {
    dup2(output, STDOUT_FILENO);
    close(output);
    setenv("LD_PRELOAD", FIRST_PICTURE, true);
    setenv("XDG_DATA_HOME", dataHome.c_str(), true);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
      setenv("SDL_VIDEODRIVER", "offscreen", true);
      setenv("SDL_AUDIODRIVER", "dummy", true);
    }
    execl(program, program, nullptr);
    _exit(EXIT_FAILURE);
  }
};

void StartUp(benchmark::State& state) {
  const auto dataHome = std::filesystem::temp_directory_path() / ("korvane-startup-" + std::to_string(getpid()));
  Launches bare{BARE_WINDOW};
  Launches game{GAME};
  bool ran = true;
  for (auto _ : state) ran = ran && bare.Launch(dataHome) && game.Launch(dataHome);
  std::filesystem::remove_all(dataHome);
  if (!ran) return state.SkipWithError("a program failed to start or to quit");

  state.counters["bare_ms"] = Median(bare.milliseconds);
  state.counters["game_ms"] = Median(game.milliseconds);
  state.counters["time_ratio"] = Median(game.milliseconds) / Median(bare.milliseconds);
  state.counters["bare_mb"] = Median(bare.megabytes);
  state.counters["game_mb"] = Median(game.megabytes);
  state.counters["memory_ratio"] = Median(game.megabytes) / Median(bare.megabytes);
}
BENCHMARK(StartUp)->Iterations(7)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace korvane
