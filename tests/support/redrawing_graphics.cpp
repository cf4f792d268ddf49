/*
 * Draws each frame in the usual way, then draws the same list whole into a texture and compares
 * the two. Frames that differ by more than the comparison allows are counted, and the first few
 * are described and saved as pictures. Nothing is thrown here: the faults are gathered for the
 * caller to read.
 */
#include "support/redrawing_graphics.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/desktop/window.h"
#include "engine/scene.h"
#include "pictures/comparison.h"
#include "support/temp_folder.h"

namespace korvane {
namespace {

// Top row first, as pictures in files are.
Pictures::Image AsImage(const Bitmap& bitmap) {
  static_assert(sizeof(Pixel) == 4);
  const std::size_t row = bitmap.width * sizeof(Pixel);
  Pictures::Image image{bitmap.width, bitmap.height, std::vector<std::uint8_t>(bitmap.height * row)};
  for (int y = 0; y < bitmap.height; ++y) {
    // The bitmap starts with its bottom row, so the rows change places: of three, row 0 goes to
    // row 2.
    std::memcpy(&image.channels[(bitmap.height - 1 - y) * row], &bitmap.pixels[y * bitmap.width], row);
  }
  return image;
}

}  // namespace

RedrawingGraphics::RedrawingGraphics(glm::ivec2 screenSize) : Renderer(Window::OpenOffscreen(screenSize)) {}

void RedrawingGraphics::Draw(const Scene& scene) {
  Renderer::Draw(scene);
  ++frames;
  const glm::ivec2 size = scene.ScreenSize();
  // The texture is kept from frame to frame and made anew only when the screen's size changes.
  if (!wholeFrame || wholeFrame->width != size.x || wholeFrame->height != size.y) {
    wholeFrame = NewRenderTexture(size.x, size.y);
  }
  // A frame with no whole drawing to set against it is left out of the compared count, though it
  // is in the frame count.
  if (!DrawLastListWhole(scene, wholeFrame)) return;
  ++compared;
  Check(Read(CaptureScreen()), Read(wholeFrame));
}

void RedrawingGraphics::Check(const Bitmap& redrawn, const Bitmap& whole) {
  // Many are the same to the bit, which is far sooner told.
  if (redrawn == whole) return;
  const Pictures::Image over = AsImage(redrawn);
  const Pictures::Image drawn = AsImage(whole);
  const Pictures::Comparison comparison = Pictures::Compare(drawn, over);
  if (!comparison.Fails()) return;
  // Counting goes on past the limit: with a limit of 4, the fifth differing frame raises the
  // number but leaves no text and no pictures.
  if (++differing > MostTold) return;
  const Pictures::Box box = comparison.strayBox.value();
  std::string fault = fmt::format(
      "frame {} ({}): {} pixels off by up to {} levels, from ({}, {}) to ({}, {}) counted from the top left", frames,
      stage, comparison.strays, comparison.largest, box.left, box.top, box.right, box.bottom);
  // Left after the test, to be looked at.
  if (folder.empty()) folder = NewTempFolder("korvane-redrawn");
  const std::string stem = fmt::format("{}/frame-{}", folder, frames);
  // Stops at the first picture that cannot be written, and the fault is then told without a file
  // name.
  const bool saved = Pictures::WritePng(over, stem + "-redrawn.png") &&
                     Pictures::WritePng(drawn, stem + "-whole.png") &&
                     Pictures::WritePng(Pictures::DrawStrays(drawn, over), stem + "-strays.png");
  faults.push_back(fault + (saved ? fmt::format(", in {}-*.png", stem) : ", whose pictures could not be saved"));
}

}  // namespace korvane
