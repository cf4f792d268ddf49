/*
 * Draws a captive and moves him frame by frame. Until he is free he struggles while sparks run to
 * his cells; afterwards he breathes and snores, but only once FallAsleep has given him a snore.
 * Between the two, Animate leaves him alone, so that the leap to his seat is not disturbed. Poses
 * are worked out from the time and his phases, never from the last frame, so errors do not build
 * up.
 */
#include "backstage/captive.h"

#include "engine/noise.h"
#include "story/face_drawing.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr Color PainInk = FaceInk.WithAlpha(0.902f);
constexpr Color SleepInk = FaceInk.WithAlpha(0.784f);
constexpr Color SparkColor{1, 0.92f, 0.55f};
constexpr Color CellBright = Color::Hex(0x7864C8);
constexpr float SnoreSeconds = 2.2f;

// As shares of the body's width. The joint is sunk a few units into the body.
struct LimbShape {
  Vec2 size;
  Vec2 pivot;
  Vec2 joint;
  Vec2 sunk;
};
// For a body 100 wide the left arm is 42 by 26, and its right end sits at (-50 + 4, 10), which is
// (-46, 10).
constexpr LimbShape LimbShapes[] = {
    {{0.42f, 0.26f}, MiddleRight, {-0.5f, 0.1f}, {4, 0}},
    {{0.42f, 0.26f}, MiddleLeft, {0.5f, 0.1f}, {-4, 0}},
    {{0.26f, 0.42f}, TopCenter, {-0.344f, -0.5f}, {0, 4}},
    {{0.26f, 0.42f}, TopCenter, {0.344f, -0.5f}, {0, 4}},
};

void SleepFace(const Kit& kit, const Node& body) {
  const float width = body.Size().x;
  body.DestroyChildrenNamed("Pain");
  body.DestroyChildrenNamed("Mouth");
  for (const float side : {-1, 1}) {
    NewRect("Lid", body, SleepInk, Vec2(0.18f, 0.045f) * width, Vec2(0.18f * side, 0.05f) * width);
  }
  kit.NewDisc("Snore", body, SleepInk, 0.08f * width, {0, -0.16f * width});
}

// He fights his chains in fits, and hangs limp between them.
void Struggle(const Captive& captive, float time) {
  const float t = time + captive.phase;
  // Noise up to 0.42 gives no fit and from 0.62 a full one. At 0.52 the fit is 0.5 and the force
  // 0.2 + 0.4 = 0.6.
  const float fit = Clamp01((PerlinNoise(0.8f * t, captive.phase) - 0.42f) * 5);
  const float force = 0.2f + 0.8f * fit;
  const auto shake = [=](float reach, float rate, float lead = 0) { return reach * force * std::sin(rate * t + lead); };
  const float breath = std::sin(1.1f * t);
  const float droop = 35 * (1 - fit);

  captive.body.SetRotation(shake(9, 9))
      .SetPosition(captive.home + Vec2(shake(6, 13), shake(5, 17) - 4 * (1 - fit)))
      .SetScale({1 + 0.03f * breath, 1 - 0.05f * breath});
  TurnLimbs(captive, {droop + shake(55, 11), -droop - shake(55, 11, 1.3f), -shake(35, 14), shake(35, 14, 2)});
}

void Drain(const Captive& captive, float time) {
  // A trip takes 1 / 0.6, about 1.7 seconds. The spark's alpha is zero at both ends, which hides
  // its jump back to the start.
  const float way = Fraction(0.6f * time + captive.sparkPhase);
  for (const auto& [cell, light, spark] : captive.feeds) {
    spark.SetPosition(Lerp(captive.home, light.Position(), way));
    spark.SetColor(SparkColor.WithAlpha(0.9f * std::sin(Pi * way)));
    // The shift by column and row makes the glow roll across the grid instead of pulsing as one.
    light.SetColor(Lerp(CellLit, CellBright, 0.5f + 0.5f * std::sin(2 * time + 0.7f * cell.x + 0.4f * cell.y)));
  }
}

void Sleep(const Captive& captive, float time) {
  const float breath = std::sin(1.3f * time + captive.phase);
  const float rise = Fraction(time / SnoreSeconds + captive.phase);
  captive.body.SetScale({1 + 0.04f * breath, 1 - 0.06f * breath});
  // The snore hangs from the body's parent, so it must follow his position but is spared the
  // squash of his breath.
  captive.snore.SetPosition(captive.body.Position() + Lerp(Vec2(20, 30), Vec2(34, 80), rise))
      .SetScale(0.6f + 0.6f * rise)
      .SetAlpha(1 - rise);
}

}  // namespace

void PainFace(const Kit& kit, const Node& body) {
  const float width = body.Size().x;
  for (const float side : {-1, 1}) {
    for (const float angle : {-28, 28}) {
      // Both strokes of an eye turn about the same inner end, 28 degrees either way, and so form a
      // wedge that points to the nose.
      NewRect("Pain", body, PainInk, Vec2(0.17f, 0.05f) * width, Vec2(0.1f * side, 0.07f) * width)
          .SetPivot(side < 0 ? MiddleRight : MiddleLeft)
          .SetRotation(angle);
    }
  }
  NewImage("Mouth", body, kit.circleSprite, PainInk, Vec2(0.16f, 0.11f) * width, {0, -0.18f * width});
}

std::array<Node, 4> PrisonerLimbs(const Kit& kit, const Node& body) {
  const float width = body.Size().x;
  std::array<Node, 4> limbs;
  std::ranges::transform(LimbShapes, limbs.begin(), [&](const LimbShape& shape) {
    const Vec2 at = shape.joint * width + shape.sunk;
    // The limbs copy the body's colour now; later changes must go through Tint to keep them alike.
    return NewImage("Limb", body, kit.circleSprite, body.GetColor(), shape.size * width, at)
        .SetPivot(shape.pivot)
        .SendToBack();
  });
  return limbs;
}

void Tint(const Captive& captive, Color color) {
  captive.body.SetColor(color);
  for (const Node& limb : captive.limbs) limb.SetColor(color);
}

void TurnLimbs(const Captive& captive, std::array<float, 4> degrees) {
  for (std::size_t i = 0; i < degrees.size(); ++i) captive.limbs[i].SetRotation(degrees[i]);
}

void FallAsleep(const Kit& kit, Captive& captive, float phase) {
  SleepFace(kit, captive.body);
  TurnLimbs(captive, {50, -50, -20, 20});
  captive.phase = phase;
  // Starts invisible, as Sleep sets its place and alpha with the next frame.
  captive.snore = NewText("Zz", captive.body.Parent(), 34, White.WithAlpha(0)).SetText("z").SetAnchor(BottomLeft);
}

void Animate(const Captive& captive, float time) {
  if (!captive.free) {
    Struggle(captive, time);
    Drain(captive, time);
  } else if (captive.snore) {
    Sleep(captive, time);
  }
}

}  // namespace korvane
