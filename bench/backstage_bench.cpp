// The heaviest picture of the game: the back face, with its machine wall and sixteen struggling captives.

#include "measure/frames.h"
#include "support/backstage_gestures.h"

namespace korvane {
namespace {

void BackFace(benchmark::State& state) {
  Player player({.pictures = true});
  EnterHub(player);
  MeasureFrames(state, player, 300);
}
BENCHMARK(BackFace)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
