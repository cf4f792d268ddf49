#pragma once

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace korvane {

class Scene;

// Turns a scene into quads and batches, without touching the graphics device.
class Painter {
 public:
  // The list holds until the next call. Its patches are never repeated, so a device must be given every list.
  const DrawList& Paint(const Scene& scene);
  // The list that the last call gave.
  const DrawList& Last() const { return list; }

 private:
  DrawList list;
  Atlas atlas{list};
};

}  // namespace korvane
