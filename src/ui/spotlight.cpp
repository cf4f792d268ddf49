#include "ui/spotlight.h"

#include <algorithm>
#include <array>

#include "base/palette.h"

namespace korvane {
namespace {

constexpr auto ShadeName = "Shade";
constexpr auto FrameName = "Frame";
// A thinner box is not worth drawing.
constexpr float Sliver = 0.5f;
constexpr float BlinksPerSecond = 4;

bool IsSliver(const Rect& box) {
  return box.Size().x < Sliver || box.Size().y < Sliver;
}

std::array<Rect, 4> FrameBars(const Rect& window) {
  const Rect outer = window.Grown(SpotLine);
  return {{
      {{outer.min.x, window.max.y}, outer.max},
      {outer.min, {outer.max.x, window.min.y}},
      {{outer.min.x, window.min.y}, {window.min.x, window.max.y}},
      {{window.max.x, window.min.y}, {outer.max.x, window.max.y}},
  }};
}

// What a shade's corner moves with: on each axis, the window or the side of the darkness that it lies against.
Vec2 AnchorOf(Vec2 corner, const Rect& darkened, const std::vector<SpotWindow>& windows) {
  Vec2 anchor;
  for (const int axis : {0, 1}) {
    const auto window = std::ranges::find_if(windows, [&](const SpotWindow& other) {
      return corner[axis] == other.rect.min[axis] || corner[axis] == other.rect.max[axis];
    });
    anchor[axis] = window != windows.end() ? window->anchor[axis] : corner[axis] == darkened.min[axis] ? 0 : 1;
  }
  return anchor;
}

// Lays a part over `box`, its two corners tied to those anchors.
void Pin(const Node& part, const Rect& box, const Rect& anchors) {
  const Rect screen = part.Parent().LocalRect();
  part.SetAnchors(anchors.min, anchors.max)
      .SetSize(box.Size() - anchors.Size() * screen.Size())
      .SetPosition(box.Center() - screen.min - anchors.Center() * screen.Size());
}

Node RootOf(Node node) {
  while (const Node parent = node.Parent()) node = parent;
  return node;
}

Rect BoundsWithChildren(const Node& node, const Node& space) {
  Rect bounds = node.BoundsIn(space);
  for (const Node& child : node.Children()) {
    if (child.IsActive()) bounds = bounds.Joined(BoundsWithChildren(child, space));
  }
  return bounds;
}

}  // namespace

std::vector<Rect> ShadeBoxes(Rect screen, std::vector<Rect> windows) {
  // Between two neighbouring levels, a window spans either the whole band or none of it.
  std::vector<float> levels{screen.min.y, screen.max.y};
  for (const Rect& window : windows) {
    for (const float y : {window.min.y, window.max.y}) levels.push_back(std::clamp(y, screen.min.y, screen.max.y));
  }
  std::ranges::sort(levels);
  std::ranges::sort(windows, {}, [](const Rect& window) { return window.min.x; });

  std::vector<Rect> boxes;
  for (std::size_t i = 1; i < levels.size(); ++i) {
    const float bottom = levels[i - 1];
    const float top = levels[i];
    float x = screen.min.x;
    for (const Rect& window : windows) {
      if (window.min.y >= top - Sliver / 2 || window.max.y <= bottom + Sliver / 2) continue;
      boxes.push_back({{x, bottom}, {window.min.x, top}});
      x = std::max(x, window.max.x);
    }
    boxes.push_back({{x, bottom}, {screen.max.x, top}});
  }
  std::erase_if(boxes, IsSliver);
  return boxes;
}

void Spotlight(const Node& container, float darkness, const std::vector<SpotWindow>& windows) {
  std::vector<Node> parts = container.Children();
  std::erase_if(parts, [](const Node& child) { return child.Name() != ShadeName && child.Name() != FrameName; });
  for (const Node& part : parts) part.SetActive(false);

  // It reaches beyond a window that sticks out of the screen, since a larger screen would need a shade there.
  Rect darkened = container.LocalRect();
  std::vector<Rect> open;
  for (const SpotWindow& window : windows) {
    darkened = darkened.Joined(window.rect.Grown(SpotLine));
    open.push_back(window.rect);
  }

  int used = 0;
  const auto take = [&](const char* name, Color color, bool blocks) {
    if (used == std::ssize(parts)) parts.push_back(container.NewChild(name).SetSiblingIndex(used));
    return parts[used++].SetName(name).SetImage(nullptr, color).SetPointerTarget(blocks).SetActive(true);
  };
  for (const Rect& box : ShadeBoxes(darkened, open)) {
    const Rect anchors{AnchorOf(box.min, darkened, windows), AnchorOf(box.max, darkened, windows)};
    Pin(take(ShadeName, Black.WithAlpha(darkness), true), box, anchors);
  }
  for (const auto& [rect, anchor] : windows) {
    for (const Rect& bar : FrameBars(rect)) {
      if (!IsSliver(bar)) Pin(take(FrameName, Green, false), bar, {anchor, anchor});
    }
  }
}

Routine BlinkFrames(Node container, Color a, Color b, float seconds) {
  std::vector<Node> frames = container.Children();
  std::erase_if(frames, [](const Node& child) { return !child.IsActive(); });
  // Checked each time, because a rebuilt overlay may have turned a frame into a shade.
  const auto paint = [&](Color color) {
    for (const Node& part : frames) {
      if (part.Name() == FrameName) part.SetColor(color);
    }
  };
  for (float time = 0; time < seconds; time += co_await NextFrame()) {
    paint(static_cast<int>(time * BlinksPerSecond) % 2 == 0 ? a : b);
  }
  paint(Green);
}

Rect RectOf(const Node& node, float margin) {
  return node.BoundsIn(RootOf(node)).Grown(margin);
}

Rect Around(const Node& node, float margin) {
  return BoundsWithChildren(node, RootOf(node)).Grown(margin);
}

Rect AroundText(const Label& label, float margin) {
  // The share of the font size that a line of capitals visibly fills.
  constexpr float VisibleHeight = 0.8f;
  Vec2 size{label.PreferredWidth(), std::min(label.PreferredHeight(), label.Size().y)};
  if (!label.HasBestFit()) size.y = std::min(size.y, VisibleHeight * label.FontSize());
  if (label.Wraps()) size.x = std::min(size.x, label.Size().x);
  return Rect::Centered(RectOf(label, 0).Center(), size * label.Scale().x).Grown(margin);
}

}  // namespace korvane
