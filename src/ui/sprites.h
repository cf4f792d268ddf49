#pragma once

#include "base/color.h"
#include "engine/picture.h"

// The sprites that the whole interface is drawn from, computed pixel by pixel. Sizes are in pixels.
namespace korvane {

// A white square with round corners, ready to be nine-sliced. The bevel lights it from above.
Sprite MakeRounded(int size, int radius, bool bevel);
// The highlight along the top edge of such a square.
Sprite MakeShine(int size, int radius);
Sprite MakeGradient(Color top, Color bottom);

}  // namespace korvane
