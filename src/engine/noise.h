#pragma once

namespace korvane {

// Smooth two-dimensional noise in 0..1.
float PerlinNoise(float x, float y);

}  // namespace korvane
