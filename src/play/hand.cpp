#include "play/hand.h"

#include "play/play_state.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// The seconds of one demonstration: the hand presses, travels, lifts, fades and stays away for the rest.
constexpr float PressTime = 0.35f;
constexpr float TravelTime = 0.8f;
constexpr float LiftTime = 0.2f;
constexpr float FadeTime = 0.2f;
constexpr float GoneAt = 1.6f;
constexpr float CycleTime = 2.2f;

constexpr float PressedScale = 0.85f;

struct Pose {
  float way;
  float scale;
  float opacity;
};

Pose PoseAt(float t) {
  const float pressed = Clamp01(t / PressTime) - Clamp01((t - PressTime - TravelTime) / LiftTime);
  return {.way = EaseInOutCubic(Clamp01((t - PressTime) / TravelTime)),
          .scale = Lerp(1, PressedScale, pressed),
          .opacity = Clamp01(t / FadeTime) * Clamp01((GoneAt - t) / FadeTime)};
}

}  // namespace

Routine Hand::HandLoop(Gesture gesture) {
  if (!gesture.hold) gesture.hold = [this] { return state.dragging || state.busy; };
  const HandView& hand = screens.hand;
  hand.image.SetActive(true);
  hand.arrow.SetActive(gesture.arrow.has_value());
  if (gesture.arrow) hand.arrow.SetRotation(AngleOf(Vec2(gesture.arrow->dx, gesture.arrow->dy)));

  while (!gesture.done()) {
    if (gesture.hold()) {
      hand.image.SetOpacity(0);
      co_await NextFrame();
    } else {
      co_await Demonstrate(gesture);
    }
  }
  Hide();
}

void Hand::Hide() {
  screens.hand.image.SetActive(false);
}

Routine Hand::Demonstrate(Gesture gesture) {
  // Back under the root, because the game screen may have been wrapped up and put away with the hand in it.
  const Node hand = screens.hand.image.MoveInto(screens.root);
  const Vec2 from = gesture.from();
  const Vec2 to = gesture.to();
  // World points do not outlast a change of the screen's size.
  const Rect screen = screens.root.WorldBounds();
  const auto cutShort = [&] { return gesture.done() || gesture.hold() || screens.root.WorldBounds() != screen; };
  for (float t = 0; t < CycleTime && !cutShort(); t += co_await NextFrame()) {
    const Pose pose = PoseAt(t);
    hand.SetWorldPosition(Lerp(from, to, pose.way)).SetScale(pose.scale).SetOpacity(pose.opacity);
  }
}

}  // namespace korvane
