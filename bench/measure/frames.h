#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace korvane {

class Harness;

// Runs the benchmark: in each iteration `prepare`, untimed, and then that many frames of a harness with `pictures`.
// It reports the median and the 95th percentile of a frame's own work (steps, routines, building vertices) and of the
// whole frame with the driver's drawing, in milliseconds, and the most draw calls and quads that a frame took.
void MeasureFrames(benchmark::State& state, Harness& harness, int frames, const std::function<void()>& prepare = [] {});

}  // namespace korvane
