/*
 * Plain functions without state: they convert angles, blend and clamp floats, add integers without
 * overflow and shape animation progress.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Small arithmetic that animations and rules share.
namespace korvane {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
  return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
  return radians * (180 / Pi);
}
constexpr float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}
// Weighting both ends gives exactly `from` at 0 and exactly `to` at 1. A t outside 0..1 is not
// clamped and goes beyond the ends.
constexpr float Lerp(float from, float to, float t) {
  return from * (1 - t) + to * t;
}
inline float Fraction(float x) {
  return x - std::floor(x);
}

// To the nearest integer, halves to the even one.
inline int RoundToEven(float x) {
  return static_cast<int>(std::lrint(x));
}

constexpr int Saturate(std::int64_t x) {
  return static_cast<int>(
      std::clamp<std::int64_t>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The sum is made in 64 bits, where two ints cannot overflow, and only then clamped: the largest
// int plus 1 stays the largest int.
constexpr int SaturatingAdd(int x, int y) {
  return Saturate(std::int64_t{x} + y);
}

// Easings of t in 0..1.
constexpr float SmoothStep(float t) {
  return t * t * (3 - 2 * t);
}
constexpr float EaseOutQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}
constexpr float EaseOutCubic(float t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}
// Two halves that meet at t = 0.5: the first tends to 4 * 0.125 = 0.5, and the second has rest = 1
// and gives 1 - 1 / 2 = 0.5.
constexpr float EaseInOutCubic(float t) {
  const float rest = 2 - 2 * t;
  return t < 0.5f ? 4 * t * t * t : 1 - rest * rest * rest / 2;
}

}  // namespace korvane
