#pragma once

#include <cstdint>
#include <iterator>

#include "base/geometry.h"

namespace korvane {

// A seeded generator whose draws are the same on every machine, which the standard distributions do not promise.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
  }

  // In [0, 1).
  double NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }
  // In 0..count-1.
  int Next(int count) { return static_cast<int>(NextDouble() * count); }
  float Range(float low, float high) { return low + (high - low) * static_cast<float>(NextDouble()); }
  bool Chance(double probability) { return NextDouble() < probability; }

  Vec2 OnUnitCircle() { return Heading(Range(0, 360)); }
  Vec2 InUnitCircle() {
    const Vec2 heading = OnUnitCircle();
    return heading * std::sqrt(Range(0, 1));
  }

  // One element of a list that is not empty.
  template <typename List>
  auto Pick(const List& list) {
    return list[Next(static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t state;
};

}  // namespace korvane
