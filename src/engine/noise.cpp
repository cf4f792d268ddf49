/*
 * Maps glm's signed Perlin noise onto 0..1, clamping any overshoot.
 */
#include "engine/noise.h"

#include <glm/gtc/noise.hpp>

#include "base/numbers.h"

namespace korvane {

float PerlinNoise(float x, float y) {
  return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

}  // namespace korvane
