/*
 * Keeps colours as four floats and computes with them channel by channel, without clamping the
 * results to 0..1.
 */
#pragma once

#include <cstdint>

namespace korvane {

// A colour with straight alpha, each channel in 0..1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // 0xFF463C gives 255, 70 and 60 over 255, about 1, 0.27 and 0.24, at full opacity.
  static constexpr Color Hex(std::uint32_t rgb) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
  }
  static constexpr Color Grey(float level) { return {level, level, level}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Red, green and blue times `factor`; the opacity stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  // Opacity is multiplied too, unlike in Shaded.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
  // Gives `from` at 0 and `to` at 1 exactly, and runs past them for a `t` outside that range.
  const auto mix = [t](float x, float y) { return x * (1 - t) + y * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Transparent{0, 0, 0, 0};

}  // namespace korvane
