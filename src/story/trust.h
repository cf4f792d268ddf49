#pragma once

#include <algorithm>

// What the little block's trust in the player, from -10 to 10, makes of him.
namespace korvane {

// He thinks aloud, and helps.
constexpr bool Confident(int trust) {
  return trust > 4;
}

// He taunts, and sabotages.
constexpr bool Spiteful(int trust) {
  return trust < -2;
}

// He piles up armor and goes for the floor.
constexpr bool Angry(int trust) {
  return trust < -5;
}

// The mood of the music, from -1, dark, to 1, joyful.
constexpr float MoodOf(int trust) {
  return std::clamp(trust / 5.0f, -1.0f, 1.0f);
}

// What his face shows.
enum class Temper { Glad, Sulky, Angry };

constexpr Temper TemperOf(int trust) {
  if (trust >= 0) return Temper::Glad;
  return Angry(trust) ? Temper::Angry : Temper::Sulky;
}

}  // namespace korvane
