#pragma once

#include <functional>

#include "engine/node.h"

// What turns presses on nodes into actions.
namespace korvane {

class Pointer;
class Scene;

// Follows one press from beginning to end, wherever the pointer goes. Points are world points.
class Control {
 public:
  virtual ~Control() = default;

  virtual void Down(const Node& self, Vec2 at) = 0;
  virtual void Drag(const Node& /*self*/, Vec2 /*to*/) {}
  // `over` tells whether a press at that point would reach this control too.
  virtual void Up(const Node& self, Vec2 at, bool over) = 0;
};

// Makes an image a push button: it darkens while held, and clicks when the press also ends on it.
const Node& MakeButton(const Node& image, std::function<void()> onClick);

// Two actions for the two ends of a press; either may be empty.
struct Press {
  std::function<void(Vec2 at)> down;
  std::function<void(Vec2 at)> up;
};

// Makes an image report presses, in place of any control that it had.
const Node& MakePressable(const Node& image, Press press);

// A value from 0 to 1, dragged from left to right.
class Slider {
 public:
  Slider() = default;
  // `fill` is stretched from its parent's left edge to the value, and `knob` is centred at the value across its
  // parent and over that parent's full height. Presses on any pointer target below `node` move it.
  Slider(const Node& node, Node fill, Node knob, std::function<void(float value)> changed);

  void SetValueWithoutNotice(float value) const;

 private:
  struct Dragging;
  std::shared_ptr<Dragging> dragging;
};

// Hands the pointer's presses to the controls of a scene.
class PressRouter {
 public:
  void Deliver(const Scene& scene, const Pointer& pointer);

  // The node whose control would take a press at a world point.
  static Node ControlAt(const Scene& scene, Vec2 world);

 private:
  Node pressed;
};

}  // namespace korvane
