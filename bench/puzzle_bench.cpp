#include "measure/frames.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

constexpr int HardestPuzzle = 11;

void PuzzleAtRest(benchmark::State& state) {
  Player player({.pictures = true});
  StartPuzzle(player, HardestPuzzle);
  MeasureFrames(state, player, 30);
}
BENCHMARK(PuzzleAtRest)->Iterations(10);

// The one frame in which the solver runs. A relaunch forgets its answer.
void FirstHintPress(benchmark::State& state) {
  Player player({.pictures = true});
  MeasureFrames(state, player, 1, [&] {
    player.Relaunch();
    StartPuzzle(player, HardestPuzzle);
    while (!player.Sees("HINT")) {
      MakeStep(player, PuzzleStep::Swipe(Left));
      player.Tap("RESTART");
      player.Run(0.5f);
    }
    player.Picture();  // fills the atlas, as the frames before a real press would have
    player.PointerDown(PuzzleOn(player).layout.hint.WorldPosition());
    player.GetEngine().pointer.ReportUp(player.GetEngine().pointer.Position());
  });
}
BENCHMARK(FirstHintPress)->Iterations(20);

}  // namespace
}  // namespace korvane
