/*
 * Turns a block view into a living figure by adding and moving child nodes. The limbs and the
 * snoring z are made when first needed, then found again by name and merely hidden, so that posing
 * him on every frame does not pile up nodes. Strike applies a whole pose at once, while long arms
 * are made, stretched and removed separately.
 */
#include "story/body.h"

#include "base/layout.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr auto ArmName = "Arm";
constexpr float ArmThickness = Cell / 4;
// How far a limb reaches in under the edge of the body, so that no gap shows.
constexpr float LimbRoot = 10;
constexpr float SnoreSeconds = 1.6f;

Node NewLimbs(const Kit& kit, const Node& body) {
  const Node holder = body.NewChild("Limbs").SendToBack();
  // Limbs goes by this order: children 0 and 1 are the arms, 2 and 3 the legs, left before right.
  for (int i = 0; i < 4; ++i) kit.NewPanel("Limb", holder, Red, Vec2(0));
  return holder;
}

void Snore(const Node& body, std::optional<float> secondsAsleep) {
  Node z = body.Find("Zz");
  if (!z && secondsAsleep) z = NewText("Zz", body, 40, White).SetText("z");
  z.SetActive(secondsAsleep.has_value());
  // Only the fraction counts, so the z starts over every 1.6 seconds. After 2.4 seconds asleep t
  // is 0.5, and the z is halfway up and half faded.
  const float t = Fraction(secondsAsleep.value_or(0) / SnoreSeconds);
  z.SetPosition(Lerp(Vec2(38, 50), Vec2(48, 90), t)).SetScale(Lerp(0.7f, 1.2f, t)).SetAlpha(1 - t);
}

}  // namespace

void Limbs(const Kit& kit, const Node& body, float arms, float legs) {
  const bool shown = arms > 0 || legs > 0;
  Node holder = body.Find("Limbs");
  if (!holder && shown) holder = NewLimbs(kit, body);
  holder.SetActive(shown);
  if (!holder || !shown) return;

  const float width = body.Size().x;
  const auto length = [=](float amount) { return width / 3 * amount + LimbRoot; };
  // The middle of a limb, measured from the middle of the body. With a width of 90 and an amount
  // of 1 the length is 40 and the offset 55, so the limb spans 35 to 75: 10 inside the edge at 45
  // and 30 outside.
  const auto offset = [=](float amount) { return width / 2 + length(amount) / 2 - LimbRoot; };
  const std::vector<Node> limbs = holder.Children();
  for (int i : {0, 1}) {
    const float side = i == 0 ? -1 : 1;
    limbs[i].SetSize({length(arms), width / 4}).SetPosition({side * offset(arms), width / 8});
    limbs[2 + i].SetSize({width / 4, length(legs)}).SetPosition({side * width * 3 / 8, -offset(legs)});
  }
}

void Breathe(const Node& body, float amount, float time) {
  // He gets narrower as he gets taller: an amount of 0.1 takes the height up to 1.1 while the
  // width drops to 0.95. This replaces the scale that Strike sets, so the later call wins.
  const float swell = amount * std::sin(2.2f * time);
  body.SetScale({1 - swell / 2, 1 + swell});
}

Node Arm(const Kit& kit, const Node& body, Vec2 toward) {
  const Node arm = kit.NewPanel(ArmName, body, Red, {0, ArmThickness});
  // With the pivot in the middle of its left edge, the arm turns about its root, and SetReach
  // lengthens it only away from him.
  return arm.SetPivot(MiddleLeft).SetRotation(AngleOf(toward)).SendToBack();
}

void SetReach(const Node& arm, float length) {
  arm.SetSize({length, ArmThickness});
}

void RemoveArms(const Node& body) {
  body.DestroyChildrenNamed(ArmName);
}

void Strike(const Kit& kit, const Node& body, const Pose& pose) {
  body.SetScale(pose.scale);
  Limbs(kit, body, pose.limbs, pose.limbs);
  Snore(body, pose.secondsAsleep);
}

}  // namespace korvane
