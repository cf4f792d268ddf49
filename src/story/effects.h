#pragma once

#include <functional>

#include "engine/node.h"
#include "engine/picture.h"
#include "engine/routine.h"
#include "model/board.h"
#include "story/story_context.h"

namespace korvane {

// A halt destroys every child of the board and of the interface root that has this name.
inline constexpr char ZizovFx[] = "ZizovFx";

// The small effects that his actions are shown with. A board point is measured from the board's bottom-left corner.
class Effects : StoryContext {
 public:
  explicit Effects(const StoryContext& context) : StoryContext(context) {}

  Vec2 BoardPoint(const Node& node) const;
  Vec2 World(Vec2 boardPoint) const;
  // Hands the view of a block that falls out of the board to the interface root. Its position then counts from the
  // middle of the screen's bottom edge, so that it keeps to the tray whatever the size of the window.
  Node LetFall(const Node& view) const;

  // A square on the board that lasts no longer than the next halt.
  Node NewFx(Sprite sprite, Color color, float size, Vec2 at) const;
  void Sparkle(Vec2 at);
  // Shrinks a figure to nothing in a sparkle, turning it by `spin` degrees.
  Routine Vanish(Node figure, float spin);
  // In a low arc, to a board point that may itself be moving.
  Routine Glide(Node node, std::function<Vec2()> to, float seconds);
  Routine FlySteel(Vec2 from, std::function<Vec2()> to, float seconds);

  // These two bring the views up to a change that the board has already had.
  void MoveView(Board::Move move);
  void RefreshCell(GridPos cell);

  void Halt();

 private:
  Routine SparkleRoutine(Vec2 at);
};

}  // namespace korvane
