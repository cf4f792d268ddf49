/*
 * Turns pictures between straight and premultiplied alpha, shrinks them, pads their edges and
 * makes soft silhouettes of them. Each function builds or changes a bitmap of its own and shares
 * no state. The blur runs one pass along rows and returns them transposed, so that a second call
 * does the other direction and sets the picture upright again.
 */
#include "engine/render/filters.h"

#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/geometry.h"

namespace korvane {
namespace {

// How much of pixel `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
  // Negative where the two don't meet, so callers visit only pixels that the span touches.
  return std::min(to, index + 1.0f) - std::max(from, static_cast<float>(index));
}

Color MeanOver(const Bitmap& bitmap, Vec2 from, Vec2 to) {
  glm::vec4 sum(0);
  for (int y = static_cast<int>(from.y); y < to.y && y < bitmap.height; ++y) {
    for (int x = static_cast<int>(from.x); x < to.x && x < bitmap.width; ++x) {
      const Pixel pixel = bitmap.At(x, y);
      sum += glm::vec4(pixel.r, pixel.g, pixel.b, pixel.a) * Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y);
    }
  }
  // Going from 3 pixels to 2, the first new one spans 0 to 1.5: weights 1 and 0.5, divided by 1.5.
  sum /= 255 * (to.x - from.x) * (to.y - from.y);
  return {sum.r, sum.g, sum.b, sum.a};
}

// A raised cosine: as soft as a bell curve, but it really ends.
std::vector<float> BlurWeights(int spread) {
  std::vector<float> weights;
  // The added half keeps the end weights above zero and the divisor too when `spread` is 0. A
  // spread of 1 gives 0.5, 2, 0.5, which become 1/6, 2/3, 1/6.
  for (int i = -spread; i <= spread; ++i) weights.push_back(1 + std::cos(Pi * i / (spread + 0.5f)));
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  for (float& weight : weights) weight /= total;
  return weights;
}

// Blurs rows of `width` values, which lengthens them, and returns them as columns. Twice is a whole blur.
std::vector<float> BlurAndTranspose(const std::vector<float>& rows, int width, const std::vector<float>& weights) {
  const int height = static_cast<int>(rows.size()) / width;
  const int taps = static_cast<int>(weights.size());
  std::vector<float> columns((width + taps - 1) * height);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Each value is spread forward over all taps, so the result is shifted by `spread`, which
      // becomes the margin.
      for (int tap = 0; tap < taps; ++tap) columns[(x + tap) * height + y] += rows[y * width + x] * weights[tap];
    }
  }
  return columns;
}

}  // namespace

Pixel Premultiplied(Pixel straight) {
  // Adding 127 rounds to the nearest: 200 at alpha 127 gives 100, not 99.
  for (std::uint8_t* channel : {&straight.r, &straight.g, &straight.b}) *channel = (*channel * straight.a + 127) / 255;
  return straight;
}

Bitmap Premultiplied(Bitmap straight) {
  for (Pixel& pixel : straight.pixels) pixel = Premultiplied(pixel);
  return straight;
}

Bitmap Straightened(Bitmap premultiplied) {
  for (Pixel& pixel : premultiplied.pixels) {
    // Alpha 0 can't be divided by, so a colour that only adds light stays as it is.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a);
    }
  }
  return premultiplied;
}

Bitmap Reduced(const Bitmap& premultiplied, glm::ivec2 size) {
  const Vec2 step = Vec2(premultiplied.width, premultiplied.height) / Vec2(size);
  return Bitmap::Painted(size.x, size.y, [&](int x, int y) {
    return MeanOver(premultiplied, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
  });
}

Bitmap Extruded(const Bitmap& bitmap, int margin) {
  Bitmap grown{bitmap.width + 2 * margin, bitmap.height + 2 * margin};
  grown.pixels.reserve(grown.width * grown.height);
  for (int y = -margin; y < bitmap.height + margin; ++y) {
    for (int x = -margin; x < bitmap.width + margin; ++x) {
      // Clamping needs at least one pixel each way.
      grown.pixels.push_back(bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1)));
    }
  }
  return grown;
}

Bitmap BlurredSilhouette(const Bitmap& bitmap, int spread) {
  std::vector<float> alphas;
  for (const Pixel pixel : bitmap.pixels) alphas.push_back(pixel.a / 255.0f);
  const std::vector<float> weights = BlurWeights(spread);
  alphas = BlurAndTranspose(BlurAndTranspose(alphas, bitmap.width, weights), bitmap.height, weights);

  const int width = bitmap.width + 2 * spread;
  return Bitmap::Painted(width, bitmap.height + 2 * spread, [&](int x, int y) {
    const float alpha = alphas[y * width + x];
    return Color::Grey(alpha).WithAlpha(alpha);
  });
}

}  // namespace korvane
