/*
 * Turns the game's hooks into counters on the last game of the open session, and moves sessions
 * from open to closed to confirmed. The constructor and a long pause close the old session, open
 * another and post the queue; a pause posts the queue with a copy of the open session added. A
 * closed session stays in q until the collector confirms its identifier, the cap pushes it out or
 * recording is switched off. Persist writes q to the preferences, so counts made since its last
 * call exist only in memory.
 */
#include "services/stats.h"

#include <algorithm>
#include <chrono>

#include "audio/sfx.h"
#include "base/language.h"
#include "base/numbers.h"
#include "engine/crypto.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "services/collector.h"
#include "services/stats_records.h"
#include "services/updater.h"

namespace korvane {
namespace {

constexpr const char* OnKey = "stats";
constexpr const char* IdKey = "statsId";
constexpr const char* QueueKey = "statsQueue";

constexpr std::size_t MaxSessions = 30;
constexpr std::size_t MaxGames = 200;
constexpr std::int64_t NewSessionAfter = 300;
constexpr std::chrono::milliseconds QuitGrace{800};

constexpr std::size_t SessionIdLength = 16;
// Makes every trust positive, which leaves 0 for "never set".
constexpr int TrustShift = 11;
constexpr std::string_view QuitResult = "q";
constexpr std::string_view AbandonedResult = "a";

}  // namespace

Stats::Stats(Engine& engine, const Sfx& sfx, const BuildSettings& settings, Device& device)
    : preferences(engine.preferences),
      clock(engine.clock),
      sfx(sfx),
      device(device),
      q(std::make_unique<Queue>(Queue::FromJson(preferences.GetText(QueueKey).value_or("")))),
      collector(std::make_unique<Collector>(settings, device)),
      fgSince(clock.RealTime()),
      routines(engine.scheduler) {
  // Close comes before Open, which overwrites q->cur and would lose the session that was read from
  // the preferences.
  Close();
  q->paused = clock.UtcSeconds();
  Open();
  Send(false);
}

Stats::~Stats() = default;

bool Stats::On() const {
  return preferences.GetInt(OnKey).value_or(1) == 1;
}

void Stats::SetOn(bool on) {
  // Written first, since Open asks On and would otherwise refuse to open a session.
  preferences.SetInt(OnKey, on ? 1 : 0);
  if (!on) {
    preferences.Delete(IdKey);
    preferences.Delete(QueueKey);
    collector->Abandon();
    *q = {};
  } else if (!q->cur) {
    Open();
  }
  preferences.Save();
}

void Stats::GameStart(std::string_view mode, int level, bool resumed) {
  // Ends a game that is still running as quit with score 0; without one it does nothing.
  Quit(0);
  // Past the cap the last game in the list is an ended one, so Running finds none and the hooks
  // for a game do nothing.
  if (!q->cur || q->cur->g.size() >= MaxGames) return;
  q->cur->g.push_back({.m = std::string(mode), .lv = level, .rs = resumed, .t0 = static_cast<float>(SessionClock())});
}

void Stats::GameEnd(std::string_view result, int score) {
  Run* run = Running();
  if (!run) return;
  // Running takes a game with a result as over, so the Quit in the next GameStart leaves this one
  // as it is.
  run->r = result;
  run->sc = score;
  // Active time only, as SessionClock stands still in the background: a start at 12.0 and an end
  // at 95.4 give 83.
  run->d = RoundToEven(static_cast<float>(SessionClock()) - run->t0);
  Persist();
}

void Stats::Quit(int score) {
  GameEnd(QuitResult, std::max(score, 0));
}

void Stats::Piece() {
  if (Run* run = Running()) ++run->p;
}

void Stats::Swipe() {
  if (Run* run = Running()) ++run->sw;
}

void Stats::Lines(int lines, int combo) {
  Run* run = Running();
  if (!run) return;
  run->ln += lines;
  run->cb = std::max(run->cb, combo);
}

void Stats::Saved() {
  if (Run* run = Running()) run->sv = 1;
}

void Stats::IntroSkipped() {
  if (Run* run = Running()) run->sk = 1;
}

void Stats::Dev() {
  if (Run* run = Running()) run->dv = 1;
}

void Stats::Trust(int trust) {
  // A trust of -10 is stored as 1.
  if (Run* run = Running()) run->bt = trust + TrustShift;
}

void Stats::Event(std::string_view key) {
  if (!q->cur) return;
  std::vector<Ev>& events = q->cur->e;
  const auto counter = std::ranges::find(events, key, &Ev::k);
  if (counter == events.end()) {
    events.push_back({std::string(key), 1});
  } else {
    ++counter->n;
  }
}

// fgSince doubles as the sign of being in front, so a resume without a pause before it is ignored
// and cannot restart the clock.
void Stats::OnPause(bool paused) {
  if (paused) {
    Leave();
  } else if (!fgSince) {
    ComeBack();
  }
}

void Stats::OnQuit() {
  Leave();
  collector->WaitForAnswer(QuitGrace);
  // Done here because AwaitAnswer would need another frame to do it.
  RemoveConfirmed();
}

void Stats::Open() {
  if (!On()) return;
  const std::int64_t now = clock.UtcSeconds();
  q->cur = Sess{.u = NewGuid().substr(0, SessionIdLength), .t = now, .tz = device.UtcOffsetMinutes(now)};
  // The time before a session opens is not its own.
  if (fgSince) fgSince = clock.RealTime();
}

void Stats::Close() {
  if (!q->cur) return;
  for (Run& run : q->cur->g) {
    // After a long pause this also marks the game on screen. The new session starts without games,
    // so the hooks for a game do nothing until the next GameStart.
    if (run.r.empty()) run.r = AbandonedResult;
  }
  q->s.push_back(std::move(*q->cur));
  // A moved-from optional still holds a value, so only the reset says that no session is open.
  q->cur.reset();
  // The oldest go first: with 31 sessions the one at the front is dropped.
  if (q->s.size() > MaxSessions) q->s.erase(q->s.begin(), q->s.end() - MaxSessions);
  Persist();
}

void Stats::Persist() {
  // While recording is off the queue is not written, which keeps the erased key from coming back.
  if (On()) preferences.SetText(QueueKey, q->ToJson());
  preferences.Save();
}

void Stats::Leave() {
  // Banked before fgSince is reset; the other way round SessionClock would return the old act and
  // the time since the last return would be lost.
  if (q->cur) q->cur->act = static_cast<float>(SessionClock());
  fgSince.reset();
  if (!q->cur) return;
  q->cur->d = RoundToEven(q->cur->act);
  q->paused = clock.UtcSeconds();
  Persist();
  Send(true);
}

void Stats::ComeBack() {
  fgSince = clock.RealTime();
  // No frame has run since the pause, so the answer to its upload still waits, and would hold up the next one.
  RemoveConfirmed();
  // After 300 seconds away the same session goes on from its banked time; after 301 a new one
  // begins.
  if (clock.UtcSeconds() - q->paused <= NewSessionAfter) return;
  Close();
  Open();
  Send(false);
}

double Stats::SessionClock() const {
  // Needs an open session. With 40 seconds banked and 12.5 since the return it gives 52.5.
  return q->cur->act + (fgSince ? clock.RealTime() - *fgSince : 0);
}

// Starting a game ends the one before it, so only the last can be running.
Stats::Run* Stats::Running() {
  if (!q->cur || q->cur->g.empty() || !q->cur->g.back().r.empty()) return nullptr;
  return &q->cur->g.back();
}

std::string Stats::Id() {
  std::string id = preferences.GetText(IdKey).value_or("");
  if (id.empty()) {
    // Made when the first batch is built, and again after SetOn has erased the old one.
    id = NewGuid();
    preferences.SetText(IdKey, id);
  }
  return id;
}

Stats::Batch Stats::NewBatch() {
  return {.id = Id(),
          .b = Updater(device.Java(), preferences).InstalledBuild().value_or(0),
          .dev = device.Model(),
          .os = device.OperatingSystem(),
          .lang = L::T("en", "fr"),
          .snd = sfx.On(),
          .hap = sfx.Vibrates(),
          .s = q->s};
}

void Stats::Send(bool withCurrent) {
  // withCurrent needs an open session, which Leave checks before it calls. A session with neither
  // a game nor an event is not worth sending yet.
  const bool sendsCurrent = withCurrent && (!q->cur->g.empty() || !q->cur->e.empty());
  if (!On() || (q->s.empty() && !sendsCurrent) || !collector->IsReady()) return;
  Batch batch = NewBatch();
  if (sendsCurrent) batch.s.push_back(*q->cur);
  std::vector<std::string> closed;
  // Only closed sessions are listed for removal. The open one travels as a copy and is sent again
  // later, under the same identifier, with what has been added since.
  for (const Sess& session : q->s) closed.push_back(session.u);
  collector->Post(batch, std::move(closed));
  // Replaces the routine of an earlier upload, so that only one polls the collector.
  routines.StopAll();
  routines.Start(AwaitAnswer());
}

Routine Stats::AwaitAnswer() {
  while (collector->IsSending()) {
    co_await NextFrame();
    RemoveConfirmed();
  }
}

// By identifier, since the queue may have moved on while the upload ran.
void Stats::RemoveConfirmed() {
  const std::vector<std::string> confirmed = collector->TakeConfirmed();
  // AwaitAnswer comes here frame after frame, and without an answer there is nothing to save.
  if (confirmed.empty()) return;
  std::erase_if(q->s, [&](const Sess& session) { return std::ranges::count(confirmed, session.u) > 0; });
  Persist();
}

}  // namespace korvane
