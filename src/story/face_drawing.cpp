/*
 * Draws faces out of nodes hung on a holder or on the body itself, with places and sizes given as
 * shares of the width. The temper shows in the bend of the mouth, the height of the eyes and the
 * brows. Nothing is remembered here, so a change of temper needs a new drawing, while a blink only
 * squashes the nodes that bear the name "Eye".
 */
#include "story/face_drawing.h"

#include "ui/kit.h"

namespace korvane {
namespace {

constexpr Color Pupil = Color::Hex(0x190F2D);
constexpr float Sides[] = {-1, 1};
constexpr int MouthDots = 17;

// How far the middle of the mouth hangs below its corners, as a share of the body's width.
float Smile(Temper temper) {
  switch (temper) {
    case Temper::Glad:
      return 0.08f;
    case Temper::Sulky:
      return -0.025f;
    case Temper::Angry:
      return -0.08f;
  }
  // A temper without a case of its own gets a straight mouth.
  return 0;
}

}  // namespace

void PieceFace(const Kit& kit, const Node& holder, float width, const FaceBits& bits, Temper temper) {
  for (int i : {0, 1}) {
    if (bits.eyes[i] == 0) continue;
    const Vec2 at = width * Vec2(0.19f * Sides[i], 0.08f);
    const Node eye = NewImage("Eye", holder, kit.panelSprite, BlockColor(bits.eyes[i]), 0.2f * width, at);
    NewImage("Pupil", eye, kit.panelSprite, Pupil, 0.09f * width);
  }
  if (!bits.mouth) return;
  // Upright the letter smiles; turned over, it is the frown for each temper but Glad.
  NewText("Mouth", holder, std::max(8, RoundToEven(0.36f * width)), White, {0, -0.2f * width})
      .SetText("U")
      .SetRotation(temper == Temper::Glad ? 0 : 180);
}

void OwnFace(const Kit& kit, const Node& holder, float width, Temper temper) {
  const Vec2 eyeSize = width * Vec2(0.13f, temper == Temper::Sulky ? 0.11f : 0.17f);
  for (float side : Sides) {
    const Node eye = NewImage("Eye", holder, kit.circleSprite, FaceInk, eyeSize, width * Vec2(0.18f * side, 0.07f));
    kit.NewDisc("Glint", eye, White, 0.045f * width, width * Vec2(-0.025f, 0.03f));
    if (temper != Temper::Angry) continue;
    NewRect("Brow", holder, FaceInk, width * Vec2(0.18f, 0.045f), width * Vec2(0.17f * side, 0.2f))
        .SetRotation(22 * side);
  }
  for (int dot = 0; dot < MouthDots; ++dot) {
    const float across = Lerp(-1.0f, 1.0f, dot / (MouthDots - 1.0f));
    // A parabola that leaves the corners at -0.16 whatever the temper: the middle dot, where
    // across is 0, lies at -0.24 for Glad and at -0.08 for Angry.
    const Vec2 at(0.12f * across, -0.16f - Smile(temper) * (1 - across * across));
    kit.NewDisc("Mouth", holder, FaceInk, 0.065f * width, width * at);
  }
}

void SetEyesShut(const Node& holder, bool shut) {
  for (const Node& feature : holder.Children()) {
    if (feature.Name() == "Eye") feature.SetScale({1, shut ? 0.1f : 1});
  }
}

void HappyFace(const Kit& kit, const Node& body) {
  const Color ink = FaceInk.WithAlpha(0.902f);
  const float width = body.Size().x;
  for (float side : Sides) {
    // The two strokes share one point, each held there by its inner end, and turn opposite ways to
    // form an angle.
    for (float stroke : Sides) {
      NewRect("Joy", body, ink, width * Vec2(0.13f, 0.05f), width * Vec2(0.18f * side, 0.1f))
          .SetPivot(stroke < 0 ? MiddleRight : MiddleLeft)
          .SetRotation(-35 * stroke);
    }
  }
  NewImage("Mouth", body, kit.circleSprite, ink, width * Vec2(0.2f, 0.14f), {0, -0.16f * width});
}

}  // namespace korvane
