#pragma once

#include <algorithm>

namespace korvane {

// A count read from the store, brought to where counting on can neither start below zero nor overflow.
constexpr int StoredCount(int value) {
  constexpr int BeyondAnyPlay = 1'000'000;
  return std::clamp(value, 0, BeyondAnyPlay);
}

}  // namespace korvane
