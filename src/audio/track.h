#pragma once

#include <optional>
#include <string>

#include "engine/mixer.h"
#include "engine/task.h"

namespace korvane {

class Resources;

// The score "Music/<name>" on its way to becoming a clip. It renders in the background from the moment it is made.
class Track {
 public:
  Track(const Resources& resources, std::string name);

  // Nothing while the render runs, or if it failed.
  SharedClip Clip();
  // There is no such score, or it could not be rendered.
  bool Failed();

 private:
  void Collect();

  std::string name;
  std::optional<Task<std::vector<float>>> render;
  SharedClip clip;
};

}  // namespace korvane
