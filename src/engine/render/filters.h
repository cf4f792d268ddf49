#pragma once

#include <glm/vec2.hpp>

#include "engine/picture.h"

// What is done to a picture on its way to and from the graphics device.
namespace korvane {

Pixel Premultiplied(Pixel straight);
Bitmap Premultiplied(Bitmap straight);
Bitmap Straightened(Bitmap premultiplied);

// Each new pixel is the mean of the area that it covers.
Bitmap Reduced(const Bitmap& premultiplied, glm::ivec2 size);
// With its outermost pixels repeated `margin` times on every side.
Bitmap Extruded(const Bitmap& bitmap, int margin);
// Its alpha in premultiplied white, blurred until it fades to nothing `spread` pixels beyond every side.
Bitmap BlurredSilhouette(const Bitmap& bitmap, int spread);

}  // namespace korvane
