#pragma once

#include <optional>
#include <string>

#include "audio/render_queue.h"
#include "engine/mixer.h"

namespace korvane {

class Resources;

// The score "Music/<name>" on its way to becoming a clip. It joins the queue the moment it is made.
class Track {
 public:
  Track(RenderQueue& queue, const Resources& resources, std::string name);

  // Nothing while the render runs, or if it failed.
  SharedClip Clip();
  // There is no such score, or it could not be rendered.
  bool Failed();

 private:
  void Collect();

  std::string name;
  std::optional<RenderQueue::Render> render;
  SharedClip clip;
};

}  // namespace korvane
