/*
 * Captures the screen without the panel, passes the picture through ever smaller and then larger
 * render textures, and shows the result behind the panel. BlurBehind waits for the end of a frame,
 * then CaptureBlurred makes all the copies in one go.
 */
#include "play/blur.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace korvane {
namespace {

// The fractions of the screen's size that the picture passes through; each linear copy smears it a little more.
constexpr int Kept = 4;
// On a screen 1920 wide the copies are 480, 240, 120, 60, 120, 240 and 480 wide.
constexpr int Detour[] = {8, 16, 32, 16, 8};

}  // namespace

Routine Blur::BlurBehind(Node panel, Backdrop backdrop) {
  backdrop.blur.SetEnabled(false);
  backdrop.tint.SetEnabled(false);
  panel.SetOpacity(0);
  co_await EndOfFrame();
  try {
    backdrop.blur.SetTexture(CaptureBlurred()).SetEnabled(true);
    backdrop.tint.SetEnabled(true);
  } catch (const GraphicsError& error) {
    LogWarning(std::string("Blur: ") + error.what());
  }
  // Also reached after a caught GraphicsError; blur and tint then stay disabled.
  panel.SetOpacity(1);
}

Texture Blur::CaptureBlurred() {
  Graphics& graphics = engine.graphics;
  const Texture screen = graphics.CaptureScreen();
  // Divides the screen's size, not that of `picture`, so the divisors do not multiply up.
  const auto scaled = [&](const Texture& picture, int divisor) {
    Texture copy =
        graphics.NewRenderTexture(std::max(screen->width / divisor, 1), std::max(screen->height / divisor, 1));
    graphics.Copy(picture, copy);
    return copy;
  };
  Texture picture = scaled(screen, Kept);
  for (const int divisor : Detour) picture = scaled(picture, divisor);
  return scaled(picture, Kept);
}

}  // namespace korvane
