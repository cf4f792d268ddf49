// The two searches that run inside a frame while the player waits.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "base/rng.h"
#include "model/challenge.h"
#include "puzzle/puzzle_data.h"
#include "puzzle/solver.h"

namespace korvane {
namespace {

constexpr int HardestPuzzle = 11;
constexpr int TraySize = 3;

void SolveHardestPuzzle(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Solve(PuzzleData::All[HardestPuzzle]));
}
BENCHMARK(SolveHardestPuzzle)->Unit(benchmark::kMillisecond);

void Deal(const Board& board, int seed) {
  const Challenge rules{.target = 1000, .swipe = SwipeRule::None};
  Rng rng(seed);
  std::vector<DealtShape> dealt;
  for (int i = 0; i < TraySize; ++i) rules.DealShape(board, dealt, false, 0, rng);
  benchmark::DoNotOptimize(dealt);
}

// The best of a few tries, so that a busy machine does not choose the seed.
auto TimeOfDeal(const Board& board, int seed) {
  auto best = std::chrono::steady_clock::duration::max();
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    Deal(board, seed);
    best = std::min(best, std::chrono::steady_clock::now() - start);
  }
  return best;
}

// Dealing is slowest where small pieces fit in many places and the others nowhere. The unluckiest draw is measured.
void DealOnCrowdedBoard(benchmark::State& state, bool (*filled)(GridPos)) {
  Board board;
  for (GridPos cell : AllCells) board.cells[cell] = filled(cell);
  std::vector<std::chrono::steady_clock::duration> times;
  for (int seed = 0; seed < 500; ++seed) times.push_back(TimeOfDeal(board, seed));
  const int seed = static_cast<int>(std::ranges::max_element(times) - times.begin());
  for (auto _ : state) Deal(board, seed);
}
BENCHMARK_CAPTURE(DealOnCrowdedBoard, chequered, [](GridPos p) {
  return (p.x + p.y) % 2 == 0;
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DealOnCrowdedBoard, stairs, [](GridPos p) {
  return (p.x + p.y) % 3 == 0;
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DealOnCrowdedBoard, dominoes, [](GridPos p) {
  return (p.x / 2 + p.y) % 2 == 0;
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DealOnCrowdedBoard, sparse, [](GridPos p) {
  return (p.x + 2 * p.y) % 5 == 0;
})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
