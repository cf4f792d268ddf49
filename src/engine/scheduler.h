#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace korvane {

class Routines;
struct StartedRoutine;

// Refers to a started routine for as long as it runs. A default one refers to none.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop() const;

 private:
  friend class Scheduler;

  explicit RoutineHandle(std::weak_ptr<StartedRoutine> started) : started(std::move(started)) {}

  std::weak_ptr<StartedRoutine> started;
};

// Resumes the routines of all owners, in the order in which they were started.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock(clock) {}

  void Step();
  void EndFrame();
  int Count() const;

 private:
  friend class Routines;

  RoutineHandle Start(const Routines& owner, Routine routine);
  void StopAll(const Routines& owner);
  void ResumeWhere(const std::function<bool(StartedRoutine&)>& isDue);

  const Clock& clock;
  std::vector<std::shared_ptr<StartedRoutine>> started;
};

// The routines of one owner. They stop when it goes.
class Routines {
 public:
  explicit Routines(Scheduler& scheduler) : scheduler(scheduler) {}
  Routines(const Routines&) = delete;
  ~Routines() { StopAll(); }

  // Runs the routine at once, up to its first pause.
  RoutineHandle Start(Routine routine) { return scheduler.Start(*this, std::move(routine)); }
  // A routine that calls this on its own owner runs on to its next pause and never resumes.
  void StopAll() { scheduler.StopAll(*this); }

 private:
  Scheduler& scheduler;
};

}  // namespace korvane
