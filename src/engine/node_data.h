#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/affine.h"
#include "engine/node.h"
#include "engine/spring.h"
#include "engine/text_layout.h"

// What a Node refers to. Only the engine looks inside.
namespace korvane {

class Scene;

struct TextData {
  std::string text;
  TextStyle style;

  // Laid out again only when the text, the style or the box has changed.
  const TextLayout& LayoutIn(const Font& font, Vec2 box) const;

  mutable std::optional<TextLayout> layout;
  mutable Vec2 layoutBox{0};
};

struct Graphic {
  Color color = White;
  bool enabled = true;
  bool pointerTarget = false;
  // Multiplies red, green and blue; below 1 while a control is held.
  float brightness = 1;

  // With none of `text`, `texture` and `sprite` it is a plain rectangle.
  std::unique_ptr<TextData> text;
  Texture texture;
  Sprite sprite;
  bool sliced = false;

  std::optional<Outline> outline;
  std::optional<SoftShadow> shadow;
};

struct NodeData : std::enable_shared_from_this<NodeData> {
  // Null once the node is destroyed.
  Scene* scene = nullptr;
  NodeData* parent = nullptr;
  std::vector<std::shared_ptr<NodeData>> children;
  std::string name;

  bool active = true;
  float opacity = 1;
  std::optional<int> sortingOrder;

  Vec2 anchorMin = Middle;
  Vec2 anchorMax = Middle;
  Vec2 pivot = Middle;
  Vec2 position{0};
  Vec2 size{100};
  Vec2 scale{1};
  float rotation = 0;
  Oscillator positionSpring;
  Oscillator scaleSpring;

  std::optional<Graphic> graphic;
  std::shared_ptr<Control> control;
  bool interactable = true;

  Vec2 SizeWithin(const Rect& parentRect) const { return size + (anchorMax - anchorMin) * parentRect.Size(); }
  Rect RectWithin(const Rect& parentRect) const;
  Affine ToParent(const Rect& parentRect) const;
  Rect ParentRect() const;
  Rect LocalRect() const { return RectWithin(ParentRect()); }
  Affine ToWorld() const;
};

}  // namespace korvane
