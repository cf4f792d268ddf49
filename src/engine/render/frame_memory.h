#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/render/draw_list.h"

namespace korvane {

// What a frame is drawn into, besides its quads.
struct FrameSetup {
  glm::ivec2 size{0};
  Color background;
  // The quads are cut to it.
  Rect clip;

  friend bool operator==(const FrameSetup&, const FrameSetup&) = default;
};

// The last frame drawn on a screen that keeps its pixels once they are shown, which a software driver draws one by
// one. Most frames change a few things on a still screen, and only the pixels that they change need drawing again.
class FrameMemory {
 public:
  // Fewer, larger rectangles cost the driver more pixels, more of them a pass over the list each.
  static constexpr int MostAreas = 8;
  // Each pass takes a draw call for each batch that it reaches. Drawn in parts, a frame takes no more than this many
  // for each batch of the list.
  static constexpr int MostDrawCallsPerBatch = 2;
  // Beyond this share of the screen a frame is drawn whole.
  static constexpr float MostOfScreen = 0.9f;
  // A corner that moves no further than this many pixels along each axis from where it was drawn has not moved: its
  // quad is left there, which puts no pixel more than a level or two off. So a spring's last swings are not drawn.
  static constexpr float Unmoved = 1.0f / 512;

  // The rectangles of whole pixels outside which `list` draws the same as the last list, which it then remembers, or
  // as good as the same, where its quads have not moved. The
  // whole screen for the first list, one drawn into another setup, and one that starts the atlas again. Quads drawn
  // from the atlas are new where they read texels that its patches write, of an atlas `atlasSize` texels wide.
  std::vector<Rect> Changes(const DrawList& list, const FrameSetup& setup, int atlasSize);

 private:
  std::vector<PaintedQuad> last;
  // Of each of `last`, all that decides whether a quad is the same but its corners' places, as a number.
  std::vector<std::uint64_t> lastKeys;
  std::optional<FrameSetup> lastSetup;
};

}  // namespace korvane
