#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/picture.h"

namespace korvane {

class Control;
struct NodeData;

// Anchors and pivots, as fractions of a rectangle.
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomCenter{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
inline constexpr Vec2 MiddleLeft{0, 0.5f};
inline constexpr Vec2 Middle{0.5f, 0.5f};
inline constexpr Vec2 MiddleRight{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopCenter{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};

// Four copies of a graphic behind it, shifted by plus and minus `offset` on each axis.
struct Outline {
  Color color = Black.WithAlpha(0.5f);
  Vec2 offset{1, -1};
};

// A blurred copy of an image behind it, in a colour of its own: a glow when additive, else a drop shadow.
struct SoftShadow {
  Color color = Black;
  // How far it spreads beyond the image, in canvas units.
  float size = 0;
  Vec2 offset{0};
  bool additive = false;
};

// A weak handle to one rectangle of the interface tree. Once the node is destroyed, and in a default handle, it tests
// false, setters do nothing, getters give defaults and new children are gone from birth. Setters chain.
class Node {
 public:
  Node() = default;
  explicit Node(std::shared_ptr<NodeData> data) : data(std::move(data)) {}

  explicit operator bool() const;
  friend bool operator==(const Node&, const Node&) = default;

  // The tree. Children draw over their parent, in order.

  // A bare rectangle, 100 by 100 and centred, as the last child.
  Node NewChild(std::string name) const;
  // The first direct child of that name, active or not.
  Node Find(std::string_view name) const;
  Node Parent() const;
  // A copy, so the tree may change while it is walked.
  std::vector<Node> Children() const;
  // Becomes the last child of `parent`, keeping its anchors, position, scale and rotation.
  const Node& MoveInto(const Node& parent) const;
  // Becomes the last child of `parent` without moving, turning or changing size on screen.
  const Node& MoveIntoKeepingPlace(const Node& parent) const;
  int SiblingIndex() const;
  const Node& SetSiblingIndex(int index) const;
  const Node& BringToFront() const;
  const Node& SendToBack() const;
  // Draws it, with all below it, over everything of a lower order. The root's order is 0.
  const Node& SetSortingOrder(int order) const;
  void Destroy() const;
  void DestroyAfter(float seconds) const;
  void DestroyChildrenNamed(std::string_view name) const;

  const std::string& Name() const;
  const Node& SetName(std::string name) const;

  bool IsActive() const;
  // Active, and so is every ancestor.
  bool IsShown() const;
  const Node& SetActive(bool active) const;
  // Multiplies the opacity of everything below it too.
  float Opacity() const;
  const Node& SetOpacity(float opacity) const;

  // Layout, in canvas units.

  // The offset of the pivot from the anchor.
  Vec2 Position() const;
  const Node& SetPosition(Vec2 position) const;
  // The size that it really has, whatever its anchors.
  Vec2 Size() const;
  // On an axis where the anchors lie apart, this is added to the distance between them.
  const Node& SetSize(Vec2 size) const;
  const Node& SetAnchor(Vec2 anchor) const;
  const Node& SetAnchors(Vec2 min, Vec2 max) const;
  const Node& SetPivot(Vec2 pivot) const;
  // Fills its parent.
  const Node& Stretch() const;
  // Both anchors at `anchor`, and the pivot at `position` from there.
  const Node& Anchor(Vec2 anchor, Vec2 position) const;
  Vec2 Scale() const;
  const Node& SetScale(Vec2 scale) const;
  const Node& SetScale(float scale) const;
  float Rotation() const;
  const Node& SetRotation(float degrees) const;

  // Spaces. A node's local points are measured from its pivot; world points are screen pixels.

  Rect LocalRect() const;
  Vec2 ToWorld(Vec2 local) const;
  Vec2 ToLocal(Vec2 world) const;
  Vec2 WorldPosition() const;
  const Node& SetWorldPosition(Vec2 world) const;
  // The upright box around its four corners, in world space or in the local space of another node.
  Rect WorldBounds() const;
  Rect BoundsIn(const Node& space) const;
  bool Contains(Vec2 world) const;

  // The graphic: an image, or the text of a Label.

  // No sprite draws a plain rectangle.
  const Node& SetImage(Sprite sprite, Color color) const;
  // Draws the sprite nine-sliced.
  const Node& SetSliced(bool sliced = true) const;
  // Makes it an image that shows a whole texture.
  const Node& SetTexture(Texture texture) const;
  Color GetColor() const;
  const Node& SetColor(Color color) const;
  const Node& SetAlpha(float alpha) const;
  // A disabled graphic is neither drawn nor pressed; the children still are.
  bool IsEnabled() const;
  const Node& SetEnabled(bool enabled) const;
  const Node& SetOutline(Outline outline) const;
  const Node& SetShadow(SoftShadow shadow) const;
  const Node& SetShadowColor(Color color) const;

  // The pointer.

  // A pointer target takes the presses on it, and hands them to its own control or the nearest one above it.
  const Node& SetPointerTarget(bool target = true) const;
  const Node& SetControl(std::shared_ptr<Control> control) const;
  // A control that is not interactable swallows presses.
  const Node& SetInteractable(bool interactable) const;

  // For the engine itself: null when the node is gone.
  NodeData* Data() const;

 private:
  std::shared_ptr<NodeData> data;
};

}  // namespace korvane
