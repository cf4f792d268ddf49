#pragma once

#include <chrono>
#include <future>
#include <stop_token>
#include <thread>

namespace korvane {

// A function running off the main thread. Dropping the task asks it to stop, and waits only until it has noticed.
template <typename Result>
class Task {
 public:
  // `work` takes a std::stop_token and shares nothing with its caller.
  template <typename Work>
  explicit Task(Work work) {
    std::packaged_task<Result(std::stop_token)> packaged(std::move(work));
    result = packaged.get_future();
    thread = std::jthread(std::move(packaged));
  }

  bool IsDone() const { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  void WaitFor(std::chrono::milliseconds limit) const { result.wait_for(limit); }
  // Once only; throws what the work threw.
  Result Take() { return result.get(); }

 private:
  std::future<Result> result;
  std::jthread thread;
};

}  // namespace korvane
