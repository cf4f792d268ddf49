#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scheduler.h"

namespace korvane {

class Clock;
class Collector;
class Device;
class Engine;
class Preferences;
class Sfx;
struct BuildSettings;

// Records how the game is played, session by session, and uploads that to the maker's server unless the player has
// switched it off. Every hook does nothing while no session is open.
class Stats {
 public:
  // The records, defined in stats_records.h.
  struct Run;
  struct Ev;
  struct Sess;
  struct Queue;
  struct Batch;

  // Closes the session that the previous launch left open, opens a new one and uploads what is queued.
  Stats(Engine& engine, const Sfx& sfx, const BuildSettings& settings, Device& device);
  ~Stats();

  bool On() const;
  // Switching off erases the install identifier and everything queued.
  void SetOn(bool on);

  // `mode` is "c" for a challenge level, "s" for a story level, or "e" and the endless mode's number.
  void GameStart(std::string_view mode, int level, bool resumed);
  // `result` is "w" won, "l" no move left, "t" time up or "x" the pieces left will not fit.
  void GameEnd(std::string_view result, int score);
  // The player left the running game.
  void Quit(int score);
  void Piece();
  void Swipe();
  void Lines(int lines, int combo);
  void Saved();
  void IntroSkipped();
  void Dev();
  void Trust(int trust);
  // Counts one occurrence in the session, with or without a running game.
  void Event(std::string_view key);

  void OnPause(bool paused);
  // Gives the last upload a moment. What is not confirmed by then stays queued.
  void OnQuit();

 private:
  void Open();
  void Close();
  void Persist();
  void Leave();
  void ComeBack();
  double SessionClock() const;
  Run* Running();
  std::string Id();
  Batch NewBatch();
  void Send(bool withCurrent);
  Routine AwaitAnswer();
  void RemoveConfirmed();

  Preferences& preferences;
  const Clock& clock;
  const Sfx& sfx;
  Device& device;
  std::unique_ptr<Queue> q;
  std::unique_ptr<Collector> collector;
  // The real time at which the application came to the front; none while it is in the background.
  std::optional<double> fgSince;
  Routines routines;
};

}  // namespace korvane
