#include "puzzle/solver.h"

#include <memory_resource>
#include <unordered_map>

namespace korvane {
namespace {

struct KeyHash {
  std::size_t operator()(const Puzzle::StateKey& key) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(key.data()), sizeof key});
  }
};

class Search {
 public:
  explicit Search(int cap) : cap(cap) {}

  Solutions From(const Puzzle& start) {
    const int count = Count(start);
    return {count, first.value_or(std::vector<PuzzleStep>()), static_cast<int>(seen.size())};
  }

 private:
  // Every move spends a swipe, a piece or a turn, so no path comes back to a state and the recursion ends.
  int Count(const Puzzle& puzzle) {
    if (puzzle.Won()) {
      if (!first) first = path;
      return 1;
    }
    const auto [entry, isNew] = seen.try_emplace(puzzle.Key(), 0);
    int& count = entry->second;
    if (!isNew) return count;
    for (const PuzzleStep& step : puzzle.Next()) {
      Puzzle next = puzzle;
      next.Apply(step);
      path.push_back(step);
      count += Count(next);
      path.pop_back();
      if (count >= cap) break;
    }
    return count;
  }

  int cap;
  std::vector<PuzzleStep> path;
  std::optional<std::vector<PuzzleStep>> first;
  // A hint waits for the search within one frame, and the arena spares it an allocation for each state.
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::unordered_map<Puzzle::StateKey, int, KeyHash> seen{&arena};
};

}  // namespace

Solutions Solve(const Puzzle::Def& def, int cap) {
  return Search(cap).From(Puzzle(def));
}

}  // namespace korvane
