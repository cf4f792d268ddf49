#pragma once

#include <glm/vec2.hpp>

#include <span>
#include <vector>

#include "engine/affine.h"
#include "engine/node.h"

namespace korvane {

class Font;

// One enabled graphic of the active tree, with its place on screen.
struct Placed {
  NodeData* node = nullptr;
  Rect rect;
  Affine toWorld;
  // The group opacities of the node and its ancestors, multiplied.
  float opacity = 1;
  int sortingOrder = 0;
};

// The tree of interface nodes on a canvas that covers the window.
class Scene {
 public:
  // The canvas is scaled so that `referenceSize` just fits the screen.
  Scene(const Font& font, Vec2 referenceSize, glm::ivec2 screenSize);
  Scene(const Scene&) = delete;
  ~Scene();

  const Node& Root() const { return root; }
  const Font& GetFont() const { return font; }
  // In pixels.
  glm::ivec2 ScreenSize() const { return screenSize; }
  // Screen pixels per canvas unit.
  float ScaleFactor() const { return root.Scale().x; }
  void Resize(glm::ivec2 pixels);
  // A held canvas keeps its size, for layouts that cannot follow a resize. It is centred and scaled to fit the screen,
  // and nothing is drawn beside it.
  void HoldCanvas(bool hold);

  // Everything to draw, from the back to the front. It holds until the tree changes or this is called again.
  const std::vector<Placed>& Flatten() const;
  // The same, without what lies under an opaque full-screen panel.
  std::span<const Placed> Visible() const;
  // The topmost pointer target at a world point, whatever its opacity.
  Node HitTest(Vec2 world) const;
  int NodeCount() const;

  // Moves the springs and destroys the nodes whose time has come.
  void Advance(float delta);

  Color clearColor = Black;

 private:
  friend class Node;
  friend class Spring;

  struct Doomed {
    Node node;
    float secondsLeft = 0;
  };

  const Font& font;
  Vec2 referenceSize;
  glm::ivec2 screenSize{0};
  bool held = false;
  Node root;
  std::vector<Node> sprung;
  std::vector<Doomed> doomed;
  mutable std::vector<Placed> placed;
};

}  // namespace korvane
