#pragma once

#include <optional>
#include <span>

#include "base/language.h"
#include "puzzle/puzzle_step.h"

namespace korvane {

// The first puzzle of each family teaches it.
inline constexpr int SlideLesson = 0;
inline constexpr int StopsLesson = 4;
inline constexpr int ScrewsLesson = 8;
inline constexpr int WeldedLesson = 12;

constexpr bool IsLesson(int index) {
  return index == SlideLesson || index == StopsLesson || index == ScrewsLesson || index == WeldedLesson;
}

// Walks the player through a solution: what to do next, and why anything else is refused.
class Guide {
 public:
  // The solution must outlive the guide.
  Guide(int index, std::span<const PuzzleStep> solution);

  bool Finished() const { return steps.empty(); }
  // All that is left is to bolt one piece on.
  bool IsSinglePlacement() const { return steps.size() == 1 && Next().IsPlacement(); }

  // These need a step to be left.
  const PuzzleStep& Next() const { return steps.front(); }
  Phrase Instruction() const;
  void Advance() { steps = steps.subspan(1); }

  // The objection to picking up a piece, to a swipe or to a tap on a screw, if there is one.
  std::optional<Phrase> RefusesPiece(int piece) const;
  std::optional<Phrase> RefusesSwipe(Direction direction) const;
  std::optional<Phrase> RefusesScrew(GridPos cell) const;
  bool Allows(const PuzzleStep& step) const { return Finished() || step == Next(); }

 private:
  int index;
  std::span<const PuzzleStep> steps;
};

}  // namespace korvane
