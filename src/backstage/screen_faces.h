#pragma once

#include <vector>

#include "backstage/backstage_context.h"
#include "backstage/wall_layout.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

// The edge of the screen over which the character walks onto the next face.
enum class Toward { LeftEdge, RightEdge };

// The screen as a box: the game is its front, and machine walls cover its side and its back.
class ScreenFaces : BackstageContext {
 public:
  explicit ScreenFaces(const BackstageContext& context) : BackstageContext(context) {}

  // Gathers all that is on screen into the front face, where it takes no presses.
  Node WrapScreen();
  const Node& Front() const { return frontFace; }
  // Hidden, until the box turns to it.
  Node NewFace(Wall wall);
  // A quarter turn, with a figure riding over the seam. `from` is hidden afterwards.
  Routine Turn(Node from, Node to, Node rider, Toward edge);
  // Destroys the walls and puts the game back on the screen.
  void Unwrap();

 private:
  Node frontFace;
  std::vector<Node> walls;
};

}  // namespace korvane
