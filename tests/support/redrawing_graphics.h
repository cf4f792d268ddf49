#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace korvane {

// The real renderer in a window that nobody sees, which draws every frame over the last one, only where the frame
// memory finds changes, and checks that each comes out as the same list drawn whole does.
class RedrawingGraphics : public Renderer {
 public:
  // Of the frames that differ by more than rounding, this many are told and their pictures kept: the first say most.
  static constexpr int MostTold = 4;

  explicit RedrawingGraphics(glm::ivec2 screenSize);

  void Draw(const Scene& scene) override;

  int Frames() const { return frames; }
  // Those drawn over the last and checked; the others started the atlas again, and so were drawn whole.
  int Compared() const { return compared; }
  int Differing() const { return differing; }
  // Which frames differ and where, with the files of a temporary folder that hold each drawn over the last, drawn
  // whole, and with the pixels that differ in red.
  const std::vector<std::string>& Faults() const { return faults; }

  // Told with each fault, such as the screen that the frames from here on show.
  std::string stage;

 private:
  void Check(const Bitmap& redrawn, const Bitmap& whole);

  Texture wholeFrame;
  int frames = 0;
  int compared = 0;
  int differing = 0;
  std::vector<std::string> faults;
  std::string folder;
};

}  // namespace korvane
