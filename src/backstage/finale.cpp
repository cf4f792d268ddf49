#include "backstage/finale.h"

#include "audio/music.h"
#include "audio/sfx.h"
#include "backstage/backstage.h"
#include "backstage/finale_rig.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/tween.h"
#include "story/effects.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr Vec3 Upward{0, 1, 0};
constexpr float JumpHeight = 3.2f;
constexpr float FallDepth = 4.5f;

Vec3 InUnitSphere(Rng& rng) {
  while (true) {
    const Vec3 p{rng.Range(-1, 1), rng.Range(-1, 1), rng.Range(-1, 1)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
  }
}

void Report(const GraphicsError& error) {
  LogWarning(std::string("Finale: ") + error.what());
}

}  // namespace

Finale::Finale(const BackstageContext& context) : BackstageContext(context) {}
Finale::~Finale() = default;

Routine Finale::Tilt(Node giant) {
  giant.SetActive(false);
  co_await EndOfFrame();
  Texture shot;
  try {
    // Only the board is seen in 3D, and a linear filter reads one pixel beyond it.
    shot = engine.graphics.CaptureScreenPart(screens.board.WorldBounds().Grown(1));
  } catch (const GraphicsError& error) {
    Report(error);
  }
  giant.SetActive(true);
  // The frame was drawn without him for the capture, and must not be shown like that.
  engine.graphics.Draw(engine.scene);
  // The stage is set in a frame of its own: with the capture and the drawing again, this one has had its share.
  co_await NextFrame();
  if (!shot || !OpenStage(shot, giant)) {
    music.Play("monde", true);
    co_await Goodbye(giant, HighLift);
    giant.SetActive(false);  // he would cover the closing card
    co_return;
  }

  giant.SetActive(false);
  co_await FadeInBackdrop();
  co_await TiltBack();
  co_await JumpAndSlam();
  co_await FallThrough();
  co_await TiltUp();
  co_await Goodbye(stage.NewChild("Spot").Anchor(BottomLeft, rig->HoleTopIn(stage.Size())), 40);
}

void Finale::EndRig() {
  stage.Destroy();
  rig.reset();
  textures.reset();
  view.reset();
}

// A step a frame, after the end scene's first, in which the driver readies its 3D code.
Routine Finale::Prepare() {
  Graphics& graphics = engine.graphics;
  try {
    co_await NextFrame();
    textures = PaintFinaleTextures(graphics);
    co_await NextFrame();
    const glm::ivec2 size = engine.scene.ScreenSize();
    view = graphics.NewRenderTexture(size.x, size.y);
    co_await NextFrame();
    // Which gives it its depth.
    graphics.Render(Scene3D(), view);
  } catch (const GraphicsError& error) {
    Report(error);
    textures.reset();
    view.reset();
  }
}

bool Finale::OpenStage(const Texture& shot, const Node& giant) {
  Graphics& graphics = engine.graphics;
  // What was readied, unless the screen has changed its size since.
  Texture target = std::exchange(view, {});
  try {
    if (!textures) textures = PaintFinaleTextures(graphics);
    if (!target || target->width != shot->width || target->height != shot->height) {
      target = graphics.NewRenderTexture(shot->width, shot->height);
    }
    rig = std::make_unique<FinaleRig>(*textures, shot, screens.board.WorldBounds(), giant.WorldBounds());
    graphics.Render(rig->GetScene(), target);
  } catch (const GraphicsError& error) {
    Report(error);
    return false;
  }

  // As large as the capture, which takes in more than the canvas if the window was resized during the end scene.
  stage = screens.root.NewChild(ZizovFx).SetSize(Vec2(target->width, target->height) / engine.scene.ScaleFactor());
  stage.NewChild("Bg").SetImage(screens.gradient, White.WithAlpha(0)).Stretch();
  const Node view = stage.NewChild("View").SetTexture(target).Stretch();
  routines.Start(EveryFrame(view, [=, this](float) { Render(view, target); }));
  return true;
}

void Finale::Render(const Node& view, const Texture& target) {
  try {
    engine.graphics.Render(rig->GetScene(), target);
  } catch (const GraphicsError& error) {
    Report(error);
    view.Destroy();
  }
}

Routine Finale::FadeInBackdrop() {
  const Node backdrop = stage.Find("Bg");
  co_await NextFrame();
  co_await Tween(0.7f, [=](float t) { backdrop.SetAlpha(t); });
  co_await Wait(0.4f);
}

Routine Finale::TiltBack() {
  sfx.Play(Sound::Slide);
  co_await Tween(2.6f, [this](float t) {
    rig->Tilt(SmoothStep(t));
    rig->Giant().SetPosition(rig->Seat());
  });
  co_await Wait(1.2f);
}

Routine Finale::JumpAndSlam() {
  const auto raise = [this](float share) {
    return rig->Giant().SetPosition(rig->Seat() + Upward * JumpHeight * share);
  };
  sfx.Play(Sound::Bonus);
  co_await Tween(1.1f, [=](float t) { raise(EaseOutQuad(t)).SetRotation({0, 0, (1 - t) * 8 * std::sin(12 * t)}); });
  co_await Wait(0.5f);
  co_await Tween(0.22f, [=](float t) { raise(1 - t * t); });

  rig->BreakOpen();
  sfx.Play(Sound::Clear);
  sfx.Buzz(Vibration::Heavy);
  music.Play("monde", true);
}

Routine Finale::FallThrough() {
  constexpr float Seconds = 1.7f;
  co_await Tween(Seconds, [this](float t) {
    const float tremor = 1 - Clamp01(t * Seconds / 0.45f);
    const float sunk = Clamp01(t * Seconds / 0.8f);
    rig->Shake(InUnitSphere(jitter) * 0.18f * tremor);
    rig->Giant().SetPosition(rig->Seat() - Upward * FallDepth * sunk * sunk).SetScale(std::max(0.001f, 1 - sunk));
    rig->DropRubble(clock.Delta());
  });
  rig->SweepRubble();
}

Routine Finale::TiltUp() {
  const float scale = rig->ShrinkIntoWorld();
  routines.Start(EveryFrame(stage, [this](float) { rig->WorldLife(clock.Time()); }));
  co_await Wait(0.7f);

  sfx.Play(Sound::Slide);
  co_await Tween(2.2f, [this](float t) { rig->Tilt(1 - SmoothStep(t)); });
  sfx.Play(Sound::Win);
  const Object3D him = rig->Giant().SetActive(true);
  co_await Tween(0.35f, [=](float t) { him.SetScale(scale * (std::sin(Pi * t / 2) + 0.2f * std::sin(Pi * t))); });
  co_await Wait(1.2f);
}

Routine Finale::Goodbye(Node speaker, float lift) {
  co_await backstage.figures.SayFor(speaker, {"THANK YOU FOR EVERYTHING!", "MERCI POUR TOUT !"}, lift, 2.4f);
  co_await backstage.figures.SayFor(speaker, {"GOODBYE!", "AU REVOIR !"}, lift, 2.8f);
  co_await Wait(0.6f);
}

}  // namespace korvane
