#pragma once

#include <condition_variable>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "engine/task.h"

namespace korvane {

// Renders scores in the background, one at a time and in the order asked. Several at once would take the processor
// from the frames, most of all from the first.
class RenderQueue {
 public:
  using Render = Task<std::vector<float>>;

  // The text and the queue must outlive the render.
  Render Add(std::string_view score);

 private:
  class Place;

  std::mutex mutex;
  std::condition_variable_any moved;
  std::set<int> tickets;  // the lowest has its turn
  int issued = 0;
};

}  // namespace korvane
