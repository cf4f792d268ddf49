/*
 * Implements the tree of interface nodes behind light, shared handles. A parent owns its children
 * through shared pointers, while a child points back with a plain one, so both sides have to
 * change together whenever a node moves or goes. A node counts as existing while its data has a
 * scene; Release clears that, and every handle to it then reads as empty. On such a handle changes
 * do nothing and reads answer a fallback. Setters are const because they change the shared data,
 * not the handle, and they return the handle for chaining.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/node_data.h"
#include "engine/scene.h"

namespace korvane {
namespace {

// The value's type follows from the field alone. If it were deduced from the argument too, a call
// such as Get with the float field `opacity` and the int 0 would not compile.
template <typename Value>
const Node& Set(const Node& node, Value NodeData::* field, std::type_identity_t<Value> value) {
  if (NodeData* data = node.Data()) data->*field = std::move(value);
  return node;
}

template <typename Value>
Value Get(const Node& node, Value NodeData::* field, std::type_identity_t<Value> whenGone) {
  const NodeData* data = node.Data();
  return data ? data->*field : whenGone;
}

Graphic* GraphicOf(const Node& node) {
  NodeData* data = node.Data();
  return data && data->graphic ? &*data->graphic : nullptr;
}

// Chosen when the field belongs to Graphic. It never creates a graphic, so a colour set on a node
// without one is dropped; SetImage and SetTexture go through WithGraphic first.
template <typename Value>
const Node& Set(const Node& node, Value Graphic::* field, std::type_identity_t<Value> value) {
  if (Graphic* graphic = GraphicOf(node)) graphic->*field = std::move(value);
  return node;
}

const Node& WithGraphic(const Node& node) {
  if (NodeData* data = node.Data(); data && !data->graphic) data->graphic = Graphic();
  return node;
}

// Children come and go mostly at the end of the list.
auto PlaceAmongSiblings(NodeData& data) {
  auto& siblings = data.parent->children;
  // A reverse iterator's base() lies one past the element it stands for, hence the -1: for the
  // last sibling base() is end(), and end() - 1 is the node. The node must have a parent and be in
  // its list, or the result would lie before begin().
  return std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& sibling) { return sibling.get() == &data; })
             .base() -
         1;
}

// The list may hold the last other share of the data, so the caller must hold one of its own, or
// the data would be freed before its parent is cleared.
void Detach(NodeData& data) {
  if (data.parent) data.parent->children.erase(PlaceAmongSiblings(data));
  data.parent = nullptr;
}

// Handles may keep the empty shell, but not what it held: a control's actions often hold handles themselves.
void Release(NodeData& data) {
  // Cleared first, so that handles already read as gone while the children, graphic and control
  // are being freed.
  data.scene = nullptr;
  data.parent = nullptr;
  for (const auto& child : data.children) Release(*child);
  data.children.clear();
  data.graphic.reset();
  data.control.reset();
}

// A node counts as within itself.
bool IsWithin(const NodeData* node, const NodeData* ancestor) {
  while (node && node != ancestor) node = node->parent;
  return node != nullptr;
}

template <typename Map>
Rect BoundsOf(const Rect& rect, Map map) {
  // All four corners are needed once the map rotates: a square from -1 to 1, turned by 45 degrees,
  // reaches about 1.41 each way. Starting from a mapped corner keeps the origin out of the box
  // unless it belongs there.
  const Vec2 first = map(rect.min);
  return Rect{first, first}
      .Including(map({rect.max.x, rect.min.y}))
      .Including(map(rect.max))
      .Including(map({rect.min.x, rect.max.y}));
}

Affine WorldTransform(const Node& node) {
  return node ? node.Data()->ToWorld() : Affine();
}

}  // namespace

Node::operator bool() const {
  return Data() != nullptr;
}

NodeData* Node::Data() const {
  return data && data->scene ? data.get() : nullptr;
}

Node Node::NewChild(std::string name) const {
  if (!*this) return {};
  const auto& child = data->children.emplace_back(std::make_shared<NodeData>());
  child->scene = data->scene;
  child->parent = data.get();
  child->name = std::move(name);
  return Node(child);
}

Node Node::Find(std::string_view name) const {
  if (!*this) return {};
  const auto found = std::ranges::find_if(data->children, [&](const auto& child) { return child->name == name; });
  return found == data->children.end() ? Node() : Node(*found);
}

Node Node::Parent() const {
  // The back pointer is a plain one, so the handle's share comes from the parent itself.
  return *this && data->parent ? Node(data->parent->shared_from_this()) : Node();
}

std::vector<Node> Node::Children() const {
  if (!*this) return {};
  return std::vector<Node>(data->children.begin(), data->children.end());
}

const Node& Node::MoveInto(const Node& parent) const {
  // Moving a node into itself or one of its descendants would make a loop that no longer hangs
  // from the root.
  if (!*this || !parent || IsWithin(parent.Data(), Data())) return *this;
  Detach(*data);
  data->parent = parent.Data();
  data->parent->children.push_back(data);
  return *this;
}

const Node& Node::MoveIntoKeepingPlace(const Node& parent) const {
  if (!*this || !parent) return *this;
  // The place and size have to be read before the move, since both depend on the old parent.
  const Affine place = data->ToWorld();
  const Affine space = parent.Data()->ToWorld();
  const Vec2 size = Size();
  MoveInto(parent);
  // With stretched anchors the size follows the parent. If it was 100 and becomes 300 after the
  // move, 200 is taken off here to make it 100 again.
  data->size += size - Size();
  if (!place.IsFlat() && !space.IsFlat()) {
    // Back maps points, not directions, so each axis is added to the space's origin first. The
    // result is the axis as seen in the new parent, whose angle and length give the rotation and
    // scale.
    const Vec2 right = space.Back(space.origin + place.xAxis);
    const Vec2 up = space.Back(space.origin + place.yAxis);
    // Rounds away the drift of the conversion, so that 0.99999994 becomes 1 again and repeated
    // moves do not pile it up.
    const auto tidy = [](float x) { return std::round(x * 1000) / 1000; };
    SetRotation(tidy(AngleOf(right))).SetScale({tidy(Length(right)), tidy(Length(up))});
  }
  return SetWorldPosition(place.origin);
}

int Node::SiblingIndex() const {
  return Parent() ? static_cast<int>(PlaceAmongSiblings(*data) - data->parent->children.begin()) : 0;
}

const Node& Node::SetSiblingIndex(int index) const {
  if (!Parent()) return *this;
  auto& siblings = data->parent->children;
  siblings.erase(PlaceAmongSiblings(*data));
  // The index counts without the node itself, which has just been taken out. Moving A to 2 in A B
  // C D gives B C A D. BringToFront relies on the clamp to end up last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), data);
  return *this;
}

const Node& Node::BringToFront() const {
  return SetSiblingIndex(std::numeric_limits<int>::max());
}
const Node& Node::SendToBack() const {
  return SetSiblingIndex(0);
}
const Node& Node::SetSortingOrder(int order) const {
  return Set(*this, &NodeData::sortingOrder, order);
}

void Node::Destroy() const {
  if (!*this) return;
  // This handle may itself belong to something that the node owns.
  const auto doomed = data;
  // Detach has to come first: Release forgets the parent, whose list would then keep the empty
  // shell.
  Detach(*doomed);
  Release(*doomed);
}

void Node::DestroyAfter(float seconds) const {
  // The scene's list holds a handle, so if the node goes earlier, destroying it again does
  // nothing.
  if (*this) data->scene->doomed.push_back({*this, seconds});
}

void Node::DestroyChildrenNamed(std::string_view name) const {
  // Children() answers a copy, so the loop is not disturbed when Destroy takes nodes out of the
  // real list.
  for (const Node& child : Children()) {
    if (child.Name() == name) child.Destroy();
  }
}

const std::string& Node::Name() const {
  static const std::string none;
  return *this ? data->name : none;
}

const Node& Node::SetName(std::string name) const {
  return Set(*this, &NodeData::name, std::move(name));
}

bool Node::IsActive() const {
  return Get(*this, &NodeData::active, false);
}
bool Node::IsShown() const {
  // A single inactive ancestor hides the node. Opacity plays no part here.
  return IsActive() && (!data->parent || Parent().IsShown());
}
const Node& Node::SetActive(bool active) const {
  return Set(*this, &NodeData::active, active);
}
float Node::Opacity() const {
  return Get(*this, &NodeData::opacity, 0);
}
const Node& Node::SetOpacity(float opacity) const {
  return Set(*this, &NodeData::opacity, Clamp01(opacity));
}

Vec2 Node::Position() const {
  return Get(*this, &NodeData::position, Vec2(0));
}
const Node& Node::SetPosition(Vec2 position) const {
  return Set(*this, &NodeData::position, position);
}
Vec2 Node::Size() const {
  return *this ? data->SizeWithin(data->ParentRect()) : Vec2(0);
}
const Node& Node::SetSize(Vec2 size) const {
  return Set(*this, &NodeData::size, size);
}
const Node& Node::SetAnchor(Vec2 anchor) const {
  return SetAnchors(anchor, anchor);
}

const Node& Node::SetAnchors(Vec2 min, Vec2 max) const {
  Set(*this, &NodeData::anchorMin, min);
  return Set(*this, &NodeData::anchorMax, max);
}

const Node& Node::SetPivot(Vec2 pivot) const {
  return Set(*this, &NodeData::pivot, pivot);
}
const Node& Node::Stretch() const {
  return SetAnchors(BottomLeft, TopRight).SetSize(Vec2(0)).SetPosition(Vec2(0));
}
const Node& Node::Anchor(Vec2 anchor, Vec2 position) const {
  return SetAnchor(anchor).SetPosition(position);
}
Vec2 Node::Scale() const {
  return Get(*this, &NodeData::scale, Vec2(1));
}
const Node& Node::SetScale(Vec2 scale) const {
  return Set(*this, &NodeData::scale, scale);
}
const Node& Node::SetScale(float scale) const {
  return SetScale(Vec2(scale));
}
float Node::Rotation() const {
  return Get(*this, &NodeData::rotation, 0);
}
const Node& Node::SetRotation(float degrees) const {
  return Set(*this, &NodeData::rotation, degrees);
}

Rect Node::LocalRect() const {
  return *this ? data->LocalRect() : Rect{};
}
Vec2 Node::ToWorld(Vec2 local) const {
  return WorldTransform(*this)(local);
}
Vec2 Node::ToLocal(Vec2 world) const {
  return WorldTransform(*this).Back(world);
}
Vec2 Node::WorldPosition() const {
  return WorldTransform(*this).origin;
}

const Node& Node::SetWorldPosition(Vec2 world) const {
  // Shifts the position by the gap between the wanted and the present origin, both in the parent's
  // space, so the anchors need no working out. If the origin is at x 50 and should be at 80, the
  // position's x grows by 30.
  if (*this) data->position += Parent().ToLocal(world) - data->ToParent(data->ParentRect()).origin;
  return *this;
}

Rect Node::WorldBounds() const {
  return BoundsOf(LocalRect(), WorldTransform(*this));
}

Rect Node::BoundsIn(const Node& space) const {
  const Affine from = WorldTransform(*this);
  const Affine to = WorldTransform(space);
  return BoundsOf(LocalRect(), [&](Vec2 corner) { return to.Back(from(corner)); });
}

bool Node::Contains(Vec2 world) const {
  const Affine toWorld = WorldTransform(*this);
  // A flat transform cannot be undone, so a node scaled to nothing contains no point.
  return *this && !toWorld.IsFlat() && LocalRect().Contains(toWorld.Back(world));
}

const Node& Node::SetImage(Sprite sprite, Color color) const {
  // The graphic must exist before the colour is set, since SetColor does not create one.
  return Set(WithGraphic(*this), &Graphic::sprite, std::move(sprite)).SetColor(color);
}

const Node& Node::SetSliced(bool sliced) const {
  return Set(*this, &Graphic::sliced, sliced);
}
const Node& Node::SetTexture(Texture texture) const {
  return Set(WithGraphic(*this), &Graphic::texture, std::move(texture));
}

Color Node::GetColor() const {
  const Graphic* graphic = GraphicOf(*this);
  return graphic ? graphic->color : Transparent;
}

const Node& Node::SetColor(Color color) const {
  return Set(*this, &Graphic::color, color);
}
const Node& Node::SetAlpha(float alpha) const {
  return SetColor(GetColor().WithAlpha(Clamp01(alpha)));
}

bool Node::IsEnabled() const {
  const Graphic* graphic = GraphicOf(*this);
  return graphic && graphic->enabled;
}

const Node& Node::SetEnabled(bool enabled) const {
  return Set(*this, &Graphic::enabled, enabled);
}
const Node& Node::SetOutline(Outline outline) const {
  return Set(*this, &Graphic::outline, outline);
}
const Node& Node::SetShadow(SoftShadow shadow) const {
  return Set(*this, &Graphic::shadow, shadow);
}

const Node& Node::SetShadowColor(Color color) const {
  // Recolours a shadow that is already there. Without one there is no offset or blur to draw with,
  // so nothing is added.
  if (Graphic* graphic = GraphicOf(*this); graphic && graphic->shadow) graphic->shadow->color = color;
  return *this;
}

const Node& Node::SetPointerTarget(bool target) const {
  return Set(*this, &Graphic::pointerTarget, target);
}

const Node& Node::SetControl(std::shared_ptr<Control> control) const {
  return Set(*this, &NodeData::control, std::move(control));
}

const Node& Node::SetInteractable(bool interactable) const {
  return Set(*this, &NodeData::interactable, interactable);
}

}  // namespace korvane
