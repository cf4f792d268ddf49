#pragma once

#include "engine/picture.h"

// The three pictures of the finale, painted from fixed rules and seeds.
namespace korvane {

// The sunny landscape inside the board.
Bitmap WorldTexture();
// The strip of pipes and lamps on the edges of the slab.
Bitmap MachineEdge();
Bitmap ZizovFaceTexture();

}  // namespace korvane
