/*
 * Keeps the canvas fitted to the screen and turns its tree of nodes into a flat list, from back to
 * front. Drawing and hit testing both start from Flatten, which refills one shared list, so a
 * result of Flatten or Visible is overwritten by the next call of either or of HitTest. Advance
 * runs the timed destruction and the springs.
 */
#include "engine/scene.h"

#include <algorithm>
#include <ranges>

#include "engine/node_data.h"

namespace korvane {
namespace {

// A parent goes before its children and so lies under them. An inactive node leaves out its whole
// subtree, a disabled graphic only itself.
void Collect(NodeData& node, const Placed& parent, std::vector<Placed>& into) {
  if (!node.active) return;
  const Placed placed{&node, node.RectWithin(parent.rect), parent.toWorld * node.ToParent(parent.rect),
                      parent.opacity * node.opacity, node.sortingOrder.value_or(parent.sortingOrder)};
  if (node.graphic && node.graphic->enabled) into.push_back(placed);
  for (const auto& child : node.children) Collect(*child, placed, into);
}

bool HidesTheCanvas(const Placed& item, const Rect& canvas) {
  // Scaling may leave a full-screen panel a hair short of the canvas's edge, which should not
  // count as a gap.
  constexpr float RoundingSlack = 0.25f;
  const Graphic& graphic = *item.node->graphic;
  const bool seeThrough = graphic.texture ? !graphic.texture->opaque : graphic.sprite && !graphic.sprite->opaque;
  if (graphic.text || seeThrough || item.opacity * graphic.color.a < 1 || !item.toWorld.IsUpright()) return false;
  const Rect covered = Rect{item.toWorld(item.rect.min), item.toWorld(item.rect.max)}.Grown(RoundingSlack);
  return covered.Contains(canvas.min) && covered.Contains(canvas.max);
}

int CountFrom(const NodeData& node) {
  int count = 1;
  for (const auto& child : node.children) count += CountFrom(*child);
  return count;
}

}  // namespace

Scene::Scene(const Font& font, Vec2 referenceSize, glm::ivec2 screenSize) : font(font), referenceSize(referenceSize) {
  const auto data = std::make_shared<NodeData>();
  data->scene = this;
  root = Node(data).SetName("Canvas");
  Resize(screenSize);
}

Scene::~Scene() {
  root.Destroy();
}

void Scene::Resize(glm::ivec2 pixels) {
  screenSize = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
  const Vec2 screen(screenSize);
  const Vec2 fitted = held ? root.Size() : referenceSize;
  // With a reference of 1920 x 1080, a screen of 1280 x 1024 gives min(0.667, 0.948) = 0.667 and a
  // canvas of 1920 x 1536. A held canvas would keep its size and leave bars instead.
  const float scale = std::min(screen.x / fitted.x, screen.y / fitted.y);
  root.SetScale(scale).SetSize(held ? fitted : screen / scale).SetPosition(screen / 2.0f);
}

void Scene::HoldCanvas(bool hold) {
  held = hold;
  Resize(screenSize);
}

const std::vector<Placed>& Scene::Flatten() const {
  placed.clear();
  if (root) Collect(*root.Data(), {}, placed);
  // The sort has to be stable, so that nodes of equal order stay in tree order.
  if (!std::ranges::is_sorted(placed, {}, &Placed::sortingOrder))
    std::ranges::stable_sort(placed, {}, &Placed::sortingOrder);
  return placed;
}

std::span<const Placed> Scene::Visible() const {
  const std::span all = Flatten();
  const Rect canvas = root.WorldBounds();
  // Goes from the front to the first item that hides the canvas, which is itself still drawn.
  // Without one it ends at 0 and keeps everything.
  std::size_t first = all.size();
  while (first > 0 && !HidesTheCanvas(all[--first], canvas)) continue;
  return all.subspan(first);
}

Node Scene::HitTest(Vec2 world) const {
  for (const Placed& item : std::views::reverse(Flatten())) {
    // A flat transform has no inverse to take the point back through.
    if (item.node->graphic->pointerTarget && !item.toWorld.IsFlat() && item.rect.Contains(item.toWorld.Back(world))) {
      return Node(item.node->shared_from_this());
    }
  }
  return {};
}

int Scene::NodeCount() const {
  return root ? CountFrom(*root.Data()) : 0;
}

void Scene::Advance(float delta) {
  for (Doomed& entry : doomed) {
    if ((entry.secondsLeft -= delta) <= 0) entry.node.Destroy();
  }
  std::erase_if(doomed, [](const Doomed& entry) { return !entry.node; });
  // This comes after the destruction above and before the loop below, which uses each node's data
  // unchecked.
  std::erase_if(sprung, [](const Node& node) { return !node; });
  for (const Node& node : sprung) {
    node.Data()->positionSpring.Advance(delta);
    node.Data()->scaleSpring.Advance(delta);
  }
}

}  // namespace korvane
