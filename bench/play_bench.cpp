#include "measure/frames.h"
#include "support/player.h"

namespace korvane {
namespace {

// As full as a board gets with no line complete. The bar completes its four bottom rows, and no column.
constexpr auto Crowded = ".23456../3.56.234/45.12.45/561.3456/1234561./2345612./3456123./4561234.";

void Crowd(Player& player) {
  player.Arrange(Crowded, {"5/5/5/5", "222/222/222", "aa/aa"});
}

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
    player.Hold(0, {7, 0});
    player.GetEngine().pointer.ReportLost();
  });
}
BENCHMARK(FourLineClear)->Iterations(20);

}  // namespace
}  // namespace korvane
