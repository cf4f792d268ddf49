#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"

// Points and rectangles of the plane, y upward.
namespace korvane {

using Vec2 = glm::vec2;

inline float Length(Vec2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// The vector of length 1 at `degrees` counter-clockwise from the x axis.
inline Vec2 Heading(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

inline float AngleOf(Vec2 v) {
  return Degrees(std::atan2(v.y, v.x));
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return from * (1 - t) + to * t;
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  // None for a rectangle turned inside out.
  float Area() const { return std::max(max.x - min.x, 0.0f) * std::max(max.y - min.y, 0.0f); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  // Whether they share some area, more than an edge.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  Rect Joined(const Rect& other) const { return Including(other.min).Including(other.max); }
  // Of no area, at a corner of what they share, where they do not meet.
  Rect Intersected(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    return {low, {std::max(std::min(max.x, other.max.x), low.x), std::max(std::min(max.y, other.max.y), low.y)}};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// The whole pixels that a rectangle reaches into, within bounds that lie on whole pixels. None, at a corner of them,
// for a rectangle beside them.
inline Rect WholePixels(const Rect& area, const Rect& bounds) {
  const Vec2 min = glm::clamp(glm::floor(area.min), bounds.min, bounds.max);
  return {min, glm::clamp(glm::ceil(area.max), min, bounds.max)};
}

}  // namespace korvane
