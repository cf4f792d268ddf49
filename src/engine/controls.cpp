/*
 * Turns the pointer's state into actions on nodes. PressRouter finds the node whose control takes
 * a press, remembers it, and sends that control Down, Drag while the pointer is held and Up at the
 * end, wherever the pointer is by then. Buttons, press reporters and sliders are such controls,
 * attached to their nodes through shared pointers. A Slider is only a handle on state that it
 * shares with its node's control.
 */
#include "engine/controls.h"

#include <utility>

#include "engine/node_data.h"
#include "engine/pointer.h"
#include "engine/scene.h"

namespace korvane {
namespace {

void ShowHeld(const Node& image, bool held) {
  constexpr float HeldBrightness = 0.78f;
  // Letting go sets the brightness to 1 and not to its earlier value, so any other dimming of the
  // image is lost after a press.
  if (NodeData* data = image.Data(); data && data->graphic) data->graphic->brightness = held ? HeldBrightness : 1;
}

class PushButton : public Control {
 public:
  explicit PushButton(std::function<void()> onClick) : onClick(std::move(onClick)) {}

  void Down(const Node& self, Vec2) override { ShowHeld(self, true); }

  void Up(const Node& self, Vec2, bool over) override {
    // The look is restored before the click, because the action may destroy the node.
    ShowHeld(self, false);
    if (over && onClick) onClick();
  }

 private:
  std::function<void()> onClick;
};

class PressReporter : public Control {
 public:
  explicit PressReporter(Press press) : press(std::move(press)) {}

  void Down(const Node&, Vec2 at) override {
    if (press.down) press.down(at);
  }

  void Up(const Node&, Vec2 at, bool) override {
    if (press.up) press.up(at);
  }

 private:
  Press press;
};

// A reference of its own, since a control's action may destroy the node that holds it.
std::shared_ptr<Control> ControlOf(const Node& node) {
  return node ? node.Data()->control : nullptr;
}

}  // namespace

const Node& MakeButton(const Node& image, std::function<void()> onClick) {
  return image.SetPointerTarget().SetControl(std::make_shared<PushButton>(std::move(onClick)));
}

const Node& MakePressable(const Node& image, Press press) {
  return image.SetPointerTarget().SetControl(std::make_shared<PressReporter>(std::move(press)));
}

// The slider's state and its control in one. The node and each copy of the Slider share it, so a
// value set through the handle shows on the same knob that is dragged.
struct Slider::Dragging : Control {
  void Down(const Node& self, Vec2 at) override {
    // Taking the knob off centre must not make it jump.
    grip = knob.Contains(at) ? at - knob.WorldPosition() : Vec2(0);
    ShowHeld(knob, true);
    // A press on the bare track moves the knob there at once, without waiting for a movement.
    Drag(self, at);
  }

  void Drag(const Node&, Vec2 to) override {
    const Node track = knob.Parent();
    const Rect span = track.LocalRect();
    if (span.Size().x <= 0) return;
    // The value is the share of the track to the left of the point: on a track from -200 to 200, a
    // point at 100 gives 300 / 400 = 0.75. The width check above keeps a track without width from
    // dividing by zero.
    const float wanted = Clamp01((track.ToLocal(to - grip).x - span.min.x) / span.Size().x);
    constexpr float Unnoticeable = 1e-4f;
    // Drag arrives again and again while the pointer rests, and `changed` should not be called
    // each time.
    if (std::abs(wanted - value) < Unnoticeable) return;
    Show(wanted);
    if (changed) changed(value);
  }

  void Up(const Node&, Vec2, bool) override { ShowHeld(knob, false); }

  void Show(float newValue) {
    value = Clamp01(newValue);
    fill.SetAnchors(BottomLeft, {value, 1});
    knob.SetAnchors({value, 0}, {value, 1});
  }

  Node fill;
  Node knob;
  std::function<void(float)> changed;
  float value = 0;
  Vec2 grip{0};
};

Slider::Slider(const Node& node, Node fill, Node knob, std::function<void(float value)> changed)
    : dragging(std::make_shared<Dragging>()) {
  dragging->fill = fill.Stretch();
  dragging->knob = knob.SetSize({knob.Size().x, 0});
  dragging->changed = std::move(changed);
  dragging->Show(0);
  node.SetControl(dragging);
}

void Slider::SetValueWithoutNotice(float value) const {
  if (dragging) dragging->Show(value);
}

void PressRouter::Deliver(const Scene& scene, const Pointer& pointer) {
  const Vec2 at = pointer.Position();
  // A press that hits no control empties `pressed`, so the rest of that press is ignored.
  if (pointer.Pressed()) pressed = ControlAt(scene, at);
  const auto control = ControlOf(pressed);
  if (!control) return;
  if (pointer.Pressed()) {
    control->Down(pressed, at);
  } else if (pointer.Held()) {
    control->Drag(pressed, at);
  } else {
    // Emptied before the action runs, or the next call without a press would deliver Up again.
    const Node released = std::exchange(pressed, {});
    // A lost press never counts as over the control, so it cannot click a button.
    control->Up(released, at, !pointer.Lost() && ControlAt(scene, at) == released);
  }
}

Node PressRouter::ControlAt(const Scene& scene, Vec2 world) {
  Node node = scene.HitTest(world);
  while (node && !ControlOf(node)) node = node.Parent();
  // The search climbs from the node that was hit to the nearest one with a control, so a hit on a
  // button's child presses the button. If that one is not interactable the press ends there and
  // does not pass to a control further up.
  return node && node.Data()->interactable ? node : Node();
}

}  // namespace korvane
