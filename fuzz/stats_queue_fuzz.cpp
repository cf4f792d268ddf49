// The stored telemetry queue. Telemetry is launched on it, and records a game.

#include <algorithm>

#include "audio/sfx.h"
#include "base/build_settings.h"
#include "engine/device.h"
#include "fuzzing/fuzz.h"
#include "services/stats_records.h"
#include "support/harness.h"

namespace korvane {
namespace {

// Has to be the key that Stats itself uses, since the queue is planted and read back under it.
constexpr auto QueueKey = "statsQueue";
constexpr std::size_t MaxSessions = 30;

void RecordAGame(Engine& engine) {
  const Sfx sfx(engine.mixer, engine.haptics, engine.preferences);
  Device device;
  Stats stats(engine, sfx, {}, device);
  stats.GameStart("c", 7, false);
  stats.Piece();
  stats.Event("save_menu");
  stats.GameEnd("w", 120);
  stats.OnPause(true);
  // An hour away closes the session, so the game just recorded is expected among the finished
  // sessions when play comes back.
  engine.clock.Idle(3600);
  stats.OnPause(false);
}

void CheckLaunchOn(std::string_view stored, const Stats::Queue& before) {
  Harness harness;
  Preferences& preferences = harness.GetEngine().preferences;
  // The queue must be stored before Stats is constructed, which takes it up at launch.
  preferences.SetText(QueueKey, std::string(stored));
  RecordAGame(harness.GetEngine());

  const Stats::Queue after = Stats::Queue::FromJson(preferences.GetText(QueueKey).value());
  // A session that was still open in the stored queue is finished too, and the new one adds 1.
  // With 29 finished and one open that makes 31, of which 30 are kept.
  const std::size_t sessions = before.s.size() + before.cur.has_value() + 1;
  Require(after.s.size() == std::min(sessions, MaxSessions), "no session is lost until the queue is full");
  const Stats::Sess& latest = after.s.back();
  Require(latest.g.size() == 1 && latest.g[0].p == 1 && latest.e.size() == 1, "a new session inherits nothing");
}

}  // namespace

void Fuzz(std::string_view input) {
  const Stats::Queue queue = Stats::Queue::FromJson(input);
  const std::string written = queue.ToJson();
  Require(Stats::Queue::FromJson(written).ToJson() == written, "a queue reads back as it was written");
  // An input that reads as an empty queue is not launched on.
  if (written != Stats::Queue().ToJson()) CheckLaunchOn(input, queue);
}

}  // namespace korvane
