// Each screen's frames as a player gets them: the real game and renderer in a visible window of 1080 by 2250 pixels,
// stepped by the wall clock and paced by sleeping as the game's own loop does. Beside it runs a bare window of the
// same size that only clears and shows; the two are measured in turns, so that a busy machine slows both.
//
// The frames a second are those shown by the wall clock. The pacing keeps a beat of 60 a second, which moves only when
// a frame is late, so a screen whose frames fit their period shows 60 of them; scripts/bench allows one late frame a
// second. The gap is the longest between two frames shown.
//
// It needs a screen that holds the window, such as a virtual one:
//   xvfb-run --auto-servernum --server-args='-screen 0 1200x2500x24' env LP_NUM_THREADS=8 LIBGL_ALWAYS_SOFTWARE=1 \
//     SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy build/release/bench/screens_bench --benchmark_filter=Hub

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "base/layout.h"
#include "engine/desktop/window.h"
#include "engine/render/renderer.h"
#include "measure/crowded_board.h"
#include "measure/processor_time.h"
#include "play/input.h"
#include "play/tray.h"
#include "support/backstage_gestures.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

using WallClock = std::chrono::steady_clock;

// The game is measured in spans of this length, each after a span of the bare window.
constexpr auto GameSpan = std::chrono::seconds(2);
constexpr auto BareSpan = std::chrono::seconds(1);
// The bare window's first frames build its driver's state, which the game has done while reaching its screen.
constexpr auto BareWarmUp = std::chrono::milliseconds(500);

constexpr int HardestPuzzle = 11;
constexpr int HintPresses = 6;
// The piece circles the middle of the board, a turn every two seconds.
constexpr float DragRadius = 1.5f * Cell;
constexpr float DragTurnsPerSecond = 0.5f;

double SecondsOf(WallClock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// What was shown in the measured spans, added up.
struct Tally {
  double seconds = 0;
  double processorSeconds = 0;
  int frames = 0;
  double longestGap = 0;

  double ProcessorMsPerFrame() const { return 1000 * processorSeconds / frames; }
};

// The bare window in a process of its own, stopped while it is not measured.
class BareWindow {
 public:
  BareWindow() {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    child = fork();
    if (child == 0) {
      // Stopped, it would outlive a benchmark that is interrupted.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      execl(BARE_WINDOW, BARE_WINDOW, nullptr);
      _exit(EXIT_FAILURE);
    }
    close(output[1]);
    frames = output[0];
    char first = 0;
    if (child < 0 || read(frames, &first, 1) != 1) {
      End();
      throw std::runtime_error("the bare window did not show");
    }
    fcntl(frames, F_SETFL, O_NONBLOCK);
    std::this_thread::sleep_for(BareWarmUp);
    Stop();
    CountFrames();
  }

  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  ~BareWindow() { End(); }

  void Run(WallClock::duration span, Tally& tally) {
    const double processorBefore = ProcessorSeconds(child);
    const WallClock::time_point start = WallClock::now();
    kill(child, SIGCONT);
    std::this_thread::sleep_for(span);
    Stop();
    tally.seconds += SecondsOf(WallClock::now() - start);
    tally.processorSeconds += ProcessorSeconds(child) - processorBefore;
    tally.frames += CountFrames();
  }

 private:
  void Stop() {
    kill(child, SIGSTOP);
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    if (WIFSTOPPED(status)) return;
    child = -1;  // it has been waited for, and its number may be another's
    throw std::runtime_error("the bare window quit");
  }

  void End() const {
    if (child > 0) kill(child, SIGKILL);
    if (child > 0) waitpid(child, nullptr, 0);
    close(frames);
  }

  // It writes a byte for each frame that it shows.
  int CountFrames() const {
    int count = 0;
    char buffer[256];
    for (ssize_t read = 0; (read = ::read(frames, buffer, sizeof buffer)) > 0;) count += static_cast<int>(read);
    return count;
  }

  pid_t child = -1;
  int frames = -1;
};

// Runs the game's frames for a span, as MainLoop does, with `touch` working the pointer before each.
void RunGame(Player& player, const Window& window, void (*touch)(Player&), WallClock::duration span, Tally& tally) {
  Engine& engine = player.GetEngine();
  const auto period = WallClock::duration(std::chrono::seconds(1)) / engine.targetFrameRate;
  const double processorBefore = ProcessorSeconds(getpid());
  const WallClock::time_point start = WallClock::now();
  // The first frame steps as if the last one had been on time, and its gap runs from the start of the span.
  WallClock::time_point counted = start - period;
  WallClock::time_point shown = start;
  WallClock::time_point frameDue = start;
  while (WallClock::now() < start + span) {
    // The pointer is the benchmark's: nobody moves the one on the screen.
    for (SDL_Event event; SDL_PollEvent(&event);) continue;
    if (const glm::ivec2 size = window.PixelSize(); size != engine.scene.ScreenSize()) engine.scene.Resize(size);
    touch(player);
    const WallClock::time_point now = WallClock::now();
    player.Frame(SecondsOf(now - std::exchange(counted, now)));
    const WallClock::time_point after = WallClock::now();
    tally.longestGap = std::max(tally.longestGap, SecondsOf(after - std::exchange(shown, after)));
    ++tally.frames;
    frameDue = std::max(frameDue + period, WallClock::now());
    std::this_thread::sleep_until(frameDue);
  }
  tally.seconds += SecondsOf(WallClock::now() - start);
  tally.processorSeconds += ProcessorSeconds(getpid()) - processorBefore;
}

void Untouched(Player&) {}

void ShowHome(Player& player) {
  player.Run(1);
}

void ShowSlotMenu(Player& player) {
  player.NewSlot("ADA");
  player.Run(1);
}

void ShowOptions(Player& player) {
  player.TapOn(player.View().home.options);
  player.Run(1);
}

void CrowdEndless(Player& player) {
  player.PlayEndless(EndlessMode::Classic);
  Crowd(player);
  player.Run(1);
}

void PickUpBar(Player& player) {
  CrowdEndless(player);
  player.PointerDown(player.State().tray[0]->rt.WorldPosition());
}

void CircleOverBoard(Player& player) {
  const float angle = 2 * Pi * DragTurnsPerSecond * player.GetEngine().clock.Time();
  const Vec2 finger = Vec2(BoardSize / 2) + DragRadius * Vec2(std::cos(angle), std::sin(angle));
  player.GetEngine().pointer.ReportMove(player.View().board.ToWorld(finger));
}

// At rest, crowds the board again and drops the bar on its four lines. The press, the move and the release each get
// a frame of their own.
void DropBar(Player& player) {
  Pointer& pointer = player.GetEngine().pointer;
  if (player.State().busy || pointer.Held()) return;
  Crowd(player);
  const Piece& bar = *player.State().tray[0];
  const Vec2 finger = CellPos(FourLinesOrigin) - BlockOffset(bar.shape, {0, 0}) - Vec2(0, DragLift(bar));
  pointer.ReportDown(bar.rt.WorldPosition());
  pointer.ReportMove(player.View().board.ToWorld(finger));
  pointer.ReportUp(player.View().board.ToWorld(finger));
}

void StartEndless(Player& player) {
  player.PlayEndless(EndlessMode::Classic);
}

// Fails and restarts until the HINT button shows, and reveals as many steps as a stuck player would.
void ShowHint(Player& player) {
  StartPuzzle(player, HardestPuzzle);
  const OpenPuzzle& open = PuzzleOn(player);
  while (!open.layout.hint.IsShown()) {
    MakeStep(player, open.puzzle.Next().front());
    player.TapOn(open.layout.restart);
    player.Run(0.5f);
  }
  for (int press = 0; press < HintPresses; ++press) player.TapOn(open.layout.hint);
  player.Run(0.5f);
}

void ShowHub(Player& player) {
  EnterHub(player);
  player.Run(1);
}

void BeginEnding(Player& player) {
  EnterHub(player, AllFreed);
}

// The end scene's last line gives way to the finale, which then has its first second.
void BeginFinale(Player& player) {
  constexpr auto LastLine = "WE ARE ONE";
  BeginEnding(player);
  if (!Hurry(player, [&] { return player.Sees(LastLine); }) || !Hurry(player, [&] { return !player.Sees(LastLine); })) {
    throw std::runtime_error("the end scene did not come to the finale");
  }
  player.Run(1);
}

struct Screen {
  const char* name;
  // Brings a new game there, on the harness's fast clock.
  void (*reach)(Player&);
  // How long it is measured, on the wall clock.
  int seconds;
  // What the finger does before each measured frame.
  void (*touch)(Player&) = Untouched;
};

constexpr Screen Measured[] = {
    {"Home", ShowHome, 4},
    {"SlotMenu", ShowSlotMenu, 4},
    {"Options", ShowOptions, 4},
    {"EndlessAtRest", CrowdEndless, 4},
    {"Dragging", PickUpBar, 4, CircleOverBoard},
    {"FourLineClear", StartEndless, 6, DropBar},
    {"PuzzleHint", ShowHint, 4},
    {"Hub", ShowHub, 4},
    // From his fall through the floor to the captives' hub.
    {"Discovery", FallThroughFloor, 26},
    // From its first line to two seconds after the board has become a slab.
    {"EndScene", BeginEnding, 32},
    // The 3D board, the slam and the little world, up to the closing card.
    {"Finale", BeginFinale, 18},
};

void Measure(benchmark::State& state, const Screen& screen) {
  // Interrupted, the benchmark must end rather than receive a quit event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Tally game;
  Tally bare;
  try {
    for (auto _ : state) {
      const std::shared_ptr<Window> window = Window::Open("Korvane", ReferenceSize);
      if (const glm::ivec2 size = window->PixelSize(); size != glm::ivec2(ReferenceSize)) {
        const auto error =
            fmt::format("the window has {}x{} pixels; a screen of 1200x2500 gives it 1080x2250", size.x, size.y);
        return state.SkipWithError(error.c_str());
      }
      Player player({.screenSize = window->PixelSize(), .graphics = std::make_shared<Renderer>(window)});
      screen.reach(player);
      BareWindow yardstick;
      for (WallClock::duration measured{}; measured < std::chrono::seconds(screen.seconds); measured += GameSpan) {
        yardstick.Run(BareSpan, bare);
        RunGame(player, *window, screen.touch, GameSpan, game);
      }
    }
  } catch (const std::exception& error) {
    return state.SkipWithError(error.what());
  }

  state.counters["fps"] = game.frames / game.seconds;
  state.counters["gap_ms"] = 1000 * game.longestGap;
  state.counters["bare_cpu_ms"] = bare.ProcessorMsPerFrame();
  state.counters["game_cpu_ms"] = game.ProcessorMsPerFrame();
  state.counters["cpu_ratio"] = game.ProcessorMsPerFrame() / bare.ProcessorMsPerFrame();
}

[[maybe_unused]] const bool Registered = [] {
  for (const Screen& screen : Measured) {
    benchmark::RegisterBenchmark(screen.name, Measure, screen)->Iterations(1)->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace korvane
