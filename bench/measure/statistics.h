/*
 * Times a callable on the steady clock and picks quantiles out of samples, which are copied so
 * that sorting leaves the caller's order alone.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace korvane {

template <typename Work>
double MillisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The sample that this fraction of the samples lie below.
inline double Quantile(std::vector<double> samples, double fraction) {
  std::ranges::sort(samples);
  // The position is cut to a whole index: 30 samples at 0.95 give 28.5, so index 28. No samples,
  // or a fraction of 1, throws std::out_of_range.
  return samples.at(static_cast<std::size_t>(fraction * static_cast<double>(samples.size())));
}

inline double Median(std::vector<double> samples) {
  return Quantile(std::move(samples), 0.5);
}

}  // namespace korvane
