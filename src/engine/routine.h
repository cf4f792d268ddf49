#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace korvane {

class Clock;

// One started routine together with the routines that it awaits: where it goes on, and when.
struct Strand {
  enum class Waiting { Frame, Seconds, RealSeconds, EndOfFrame };

  const Clock* clock = nullptr;
  std::coroutine_handle<> next;
  Waiting waiting = Waiting::Frame;
  double seconds = 0;
  std::uint64_t pausedInFrame = 0;
  bool stopped = false;

  // Control passes from one routine of a strand to another only while the strand has not been stopped.
  std::coroutine_handle<> GoOnWith(std::coroutine_handle<> routine) const {
    return stopped ? std::noop_coroutine() : routine;
  }
};

// A function that spreads its work over frames. Nothing runs until it is awaited or handed to Routines::Start.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle self) noexcept {
        return self.promise().strand->GoOnWith(self.promise().caller);
      }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    Strand* strand = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return !handle || handle.done(); }
  std::coroutine_handle<> await_suspend(Handle caller) {
    handle.promise().strand = caller.promise().strand;
    handle.promise().caller = caller;
    return caller.promise().strand->GoOnWith(handle);
  }
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// What a routine awaits to let time pass. Awaiting it gives the delta of the frame in which the routine goes on.
class [[nodiscard]] Pause {
 public:
  Pause(Strand::Waiting waiting, double seconds) : waiting(waiting), seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  float await_resume() const;

 private:
  Strand::Waiting waiting;
  double seconds;
  const Clock* clock = nullptr;
};

inline Pause NextFrame() {
  return {Strand::Waiting::Frame, 0};
}

// Frame time. Like every pause it lasts at least until the next frame.
inline Pause Wait(float seconds) {
  return {Strand::Waiting::Seconds, seconds};
}

inline Pause WaitRealTime(double seconds) {
  return {Strand::Waiting::RealSeconds, seconds};
}

// Goes on once this frame is drawn and before it is shown, so that a capture holds it.
inline Pause EndOfFrame() {
  return {Strand::Waiting::EndOfFrame, 0};
}

}  // namespace korvane
