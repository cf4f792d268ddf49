/*
 * Runs coroutines across frames. Start runs a routine at once up to its first pause, whose
 * await_suspend notes in the strand what to wait for and which handle to resume. Step and EndFrame
 * then resume whatever is due. Stopping leaves the entry in the list until the sweep at the end of
 * ResumeWhere, so indices hold while routines start and stop one another.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/clock.h"

namespace korvane {

struct StartedRoutine {
  Strand strand;
  Routine routine;
  const Routines* owner = nullptr;
  bool hasControl = false;

  bool IsOver() const { return strand.stopped || routine.await_ready(); }

  void Resume() {
    hasControl = true;
    strand.next.resume();
    hasControl = false;
    if (IsOver()) Stop();
  }

  // A coroutine that stops itself is still executing, and destroying its frame then would be
  // undefined behaviour. It is only marked here, and Resume calls Stop again once control is back.
  void Stop() {
    strand.stopped = true;
    if (!hasControl) routine = Routine();
  }

  // Counts this frame towards the pause and tells whether it is over.
  bool Tick(const Clock& clock) {
    // Keeps a pause of a whole number of frames from lasting one more through rounding.
    constexpr double Slack = 1e-5;
    // For Step, a pause cannot end in the frame it began, so a routine resumes at most once in
    // each.
    if (strand.pausedInFrame == clock.Frame()) return false;
    switch (strand.waiting) {
      case Strand::Waiting::Frame:
        return true;
      case Strand::Waiting::Seconds:
        return (strand.seconds -= clock.Delta()) <= Slack;
      case Strand::Waiting::RealSeconds:
        return clock.RealTime() + Slack >= strand.seconds;
      case Strand::Waiting::EndOfFrame:
        break;
    }
    return false;
  }
};

void Pause::await_suspend(Routine::Handle routine) {
  Strand& strand = *routine.promise().strand;
  clock = strand.clock;
  strand.next = routine;
  strand.waiting = waiting;
  // Real time is kept as a deadline, other pauses as the time left: at real time 10, a pause of 2
  // stores 12.
  strand.seconds = waiting == Strand::Waiting::RealSeconds ? clock->RealTime() + seconds : seconds;
  strand.pausedInFrame = clock->Frame();
}

float Pause::await_resume() const {
  return clock->Delta();
}

bool RoutineHandle::IsRunning() const {
  const auto routine = started.lock();
  return routine && !routine->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto routine = started.lock()) routine->Stop();
}

void Scheduler::Step() {
  ResumeWhere([this](StartedRoutine& routine) { return routine.Tick(clock); });
}

void Scheduler::EndFrame() {
  // No frame check here: a routine that pauses during Step can go on at the end of that same
  // frame.
  ResumeWhere([](StartedRoutine& routine) { return routine.strand.waiting == Strand::Waiting::EndOfFrame; });
}

int Scheduler::Count() const {
  return static_cast<int>(std::ranges::count_if(started, [](const auto& routine) { return !routine->IsOver(); }));
}

RoutineHandle Scheduler::Start(const Routines& owner, Routine routine) {
  if (routine.await_ready()) return {};
  // Held by pointer, since the promise keeps the address of the strand and the list may grow while
  // the routine runs.
  const auto entry = started.emplace_back(std::make_shared<StartedRoutine>());
  entry->strand.clock = &clock;
  entry->strand.next = routine.handle;
  routine.handle.promise().strand = &entry->strand;
  entry->routine = std::move(routine);
  entry->owner = &owner;
  entry->Resume();
  return RoutineHandle(entry);
}

void Scheduler::StopAll(const Routines& owner) {
  for (std::size_t i = 0, count = started.size(); i < count; ++i) {
    if (started[i]->owner == &owner) started[i]->Stop();
  }
}

void Scheduler::ResumeWhere(const std::function<bool(StartedRoutine&)>& isDue) {
  // By index, and only those there at the outset: a routine may start others.
  for (std::size_t i = 0, count = started.size(); i < count; ++i) {
    StartedRoutine& routine = *started[i];
    if (!routine.IsOver() && isDue(routine)) routine.Resume();
  }
  std::erase_if(started, [](const auto& routine) { return routine->IsOver(); });
}

}  // namespace korvane
