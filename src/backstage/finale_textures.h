#pragma once

#include "engine/picture.h"

// The three pictures of the finale, painted from fixed rules and seeds.
namespace korvane {

class Graphics;

// The sunny landscape inside the board.
Bitmap WorldTexture();
// The strip of pipes and lamps on the edges of the slab.
Bitmap MachineEdge();
Bitmap ZizovFaceTexture();

// The three on the graphics device.
struct FinaleTextures {
  Texture machine;
  Texture landscape;
  Texture face;
};

// Throws GraphicsError.
FinaleTextures PaintFinaleTextures(Graphics& graphics);

}  // namespace korvane
