// What the two things cost that screens are made of: many small images, and layers as large as the window.

#include "base/layout.h"
#include "measure/frames.h"
#include "support/harness.h"
#include "ui/kit.h"
#include "ui/sprites.h"

namespace korvane {
namespace {

constexpr int Frames = 120;

void SmallImages(benchmark::State& state) {
  Harness harness({.pictures = true});
  Rng rng(1);
  const Sprite block = MakeRounded(128, 26, true);
  for (int i = 0; i < state.range(); ++i) {
    const Vec2 at = (Vec2(rng.NextDouble(), rng.NextDouble()) - 0.5f) * ReferenceSize;
    NewImage("Block", harness.Root(), i % 2 ? block : nullptr, Gold, 28, at).SetRotation(i % 3 ? 0 : 30);
  }
  MeasureFrames(state, harness, Frames);
}
BENCHMARK(SmallImages)->Arg(3500)->Iterations(1)->Unit(benchmark::kMillisecond);

void FullScreenLayers(benchmark::State& state) {
  Harness harness({.pictures = true});
  for (int i = 0; i < state.range(); ++i) NewScreen("Layer", harness.Root(), nullptr, Gold.WithAlpha(0.5f));
  MeasureFrames(state, harness, Frames);
}
BENCHMARK(FullScreenLayers)->Arg(1)->Arg(5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
