/*
 * Keeps the collected face, saves it when a piece is added and shows it on a list of bodies.
 * FaceAll drops the bodies that are gone, refreshes the others and adds his block if it is new.
 * Refresh compares what was last drawn with what is due, so nodes are rebuilt only when the
 * pieces, the temper or the melting change.
 */
#include "story/faces.h"

#include "base/rng.h"
#include "engine/clock.h"
#include "play/play_state.h"
#include "store/guard.h"
#include "store/keys.h"
#include "story/face_drawing.h"
#include "story/zizov.h"

namespace korvane {
namespace {

constexpr float PopSeconds = 0.3f;
constexpr float BlinkPeriod = 3.7f;
constexpr float BlinkSeconds = 0.12f;

float PopWithOvershoot(float t) {
  // Grows past full size and settles: at t = 0.75 it is 0.92 * 1.21, about 1.12, and from 1 on it
  // stays at 1.
  return t < 1 ? std::sin(Pi * t / 2) * (1 + 0.3f * std::sin(Pi * t)) : 1;
}

}  // namespace

void Faces::LoadFace() {
  face = FaceBits::Decode(guard.Load(FaceKey(state.slot)));
  // A loaded face with a mouth is living at once and at full size, since Refresh takes an unset
  // time for a pop that is over.
  meltAt.reset();
}

void Faces::SaveFace() {
  guard.SaveInt(FaceKey(state.slot), face.Encode());
}

void Faces::AddEye(int color) {
  face.AddEye(color);
  SaveFace();
}

void Faces::AddMouth(float secondsToMelt) {
  face.mouth = true;
  meltAt = clock.Time() + secondsToMelt;
  SaveFace();
}

void Faces::Face(const Node& body) {
  if (!body || std::ranges::count(wearers, body, &Wearer::body) > 0) return;
  wearers.push_back({.body = body, .blinkPhase = jitter.Range(0, BlinkPeriod)});
  Refresh(wearers.back());
}

void Faces::FaceAll() {
  std::erase_if(wearers, [](const Wearer& wearer) { return !wearer.body; });
  for (Wearer& wearer : wearers) Refresh(wearer);
  Face(zizov.Body());
}

void Faces::Refresh(Wearer& wearer) const {
  const float sinceMelt = meltAt ? clock.Time() - *meltAt : PopSeconds;
  const Look look{face, TemperOf(state.trust), face.mouth && sinceMelt >= 0};
  if (wearer.drawn != look) {
    wearer.drawn = look;
    wearer.eyesShut = false;
    wearer.holder.Destroy();
    wearer.holder = wearer.body.NewChild("Face");
    if (look.living) {
      OwnFace(kit, wearer.holder, wearer.body.Size().x, look.temper);
    } else {
      PieceFace(kit, wearer.holder, wearer.body.Size().x, face, look.temper);
    }
  }
  if (!look.living) return;
  wearer.holder.SetScale(PopWithOvershoot(sinceMelt / PopSeconds));
  const bool shut = std::fmod(clock.Time() + wearer.blinkPhase, BlinkPeriod) < BlinkSeconds;
  if (std::exchange(wearer.eyesShut, shut) != shut) SetEyesShut(wearer.holder, shut);
}

}  // namespace korvane
