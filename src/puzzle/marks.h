#pragma once

#include <optional>

#include "engine/node.h"
#include "puzzle/puzzle.h"

// The gold signs with which hints and lessons point out a step.
namespace korvane {

class Kit;
struct PuzzleLayout;

inline constexpr Color Ink{0.08f, 0.05f, 0.16f};
// Keeps a text readable over bright metal.
inline constexpr Outline InkOutline{Ink.WithAlpha(0.95f), {4, -4}};

void BigArrow(const Node& parent, Direction direction);

// A set of marks on the plate that fade as one: rings under screws, and outlines where pieces belong.
class Marks {
 public:
  Marks(const Kit& kit, const PuzzleLayout& layout);

  // A swipe leaves no mark, and neither does a piece that is already bolted on.
  void DrawMark(const Puzzle& puzzle, const PuzzleStep& step, std::optional<int> number = {}) const;
  void Clear() const;
  void SetOpacity(float opacity) const;

 private:
  void MarkNumber(std::optional<int> number, Vec2 at) const;

  const Kit& kit;
  Node under;
  Node over;
};

}  // namespace korvane
