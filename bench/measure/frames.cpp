/*
 * Times each frame in three parts: the harness's step, a separate painter building the draw list
 * from the scene, and the graphics catching up and finishing. Step plus painting makes a sample of
 * the own work, step plus drawing one of the whole frame. Both series run on through all
 * iterations, so the medians and 95th percentiles are taken over every frame together.
 */
#include "measure/frames.h"

#include "measure/statistics.h"
#include "support/deferred_graphics.h"
#include "support/harness.h"

namespace korvane {

void MeasureFrames(benchmark::State& state, Harness& harness, int frames, const std::function<void()>& prepare) {
  // The cast is to a reference, so a harness with any other graphics throws std::bad_cast here,
  // before a frame is run.
  auto& graphics = dynamic_cast<DeferredGraphics&>(harness.GetEngine().graphics);
  // The renderer's own painter cannot be timed apart from the driver, so this one does the same work beside it.
  Painter painter;
  std::vector<double> own;
  std::vector<double> whole;
  std::size_t drawCalls = 0;
  std::size_t quads = 0;

  for (auto _ : state) {
    state.PauseTiming();
    prepare();
    state.ResumeTiming();
    for (int frame = 0; frame < frames; ++frame) {
      const double stepping = MillisecondsOf([&] { harness.Frame(); });
      const double painting = MillisecondsOf([&] {
        const DrawList& list = painter.Paint(harness.GetEngine().scene);
        quads = std::max(quads, list.quads.size());
      });
      const double drawing = MillisecondsOf([&] {
        graphics.CatchUp();
        graphics.Finish();
      });
      drawCalls = std::max(drawCalls, static_cast<std::size_t>(graphics.DrawCalls()));
      own.push_back(stepping + painting);
      whole.push_back(stepping + drawing);
    }
  }

  state.counters["own_ms"] = Median(own);
  state.counters["own_p95"] = Quantile(own, 0.95);
  state.counters["frame_ms"] = Median(whole);
  state.counters["frame_p95"] = Quantile(whole, 0.95);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
  state.counters["quads"] = static_cast<double>(quads);
}

}  // namespace korvane
