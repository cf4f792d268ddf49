#include "measure/crowded_board.h"
#include "measure/frames.h"

namespace korvane {
namespace {

void FullBoardAtRest(benchmark::State& state) {
  Player player({.pictures = true});
  player.PlayEndless(EndlessMode::Classic);
  Crowd(player);
  MeasureFrames(state, player, 30);
}
BENCHMARK(FullBoardAtRest)->Iterations(10);

// The frames from the drop to the last grain of dust.
void FourLineClear(benchmark::State& state) {
  Player player({.pictures = true});
  player.PlayEndless(EndlessMode::Classic);
  MeasureFrames(state, player, 36, [&] {
    player.Rest();
    Crowd(player);
    player.Hold(0, FourLinesOrigin);
    player.GetEngine().pointer.ReportLost();
  });
}
BENCHMARK(FourLineClear)->Iterations(20);

}  // namespace
}  // namespace korvane
