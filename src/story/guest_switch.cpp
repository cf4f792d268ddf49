/*
 * Shows a lamp on the menu that turns his company on and off for the slot, building it on the
 * first Refresh and hiding it until the story has ended.
 */
#include "story/guest_switch.h"

#include "model/blocky.h"
#include "play/play_state.h"
#include "store/guard.h"
#include "story/face_drawing.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr Color LampOff{0.3f, 0.28f, 0.4f};

}  // namespace

bool GuestSwitch::GuestOn() const {
  // With nothing stored the answer is 1, so he comes along until the player switches him off.
  return zizov.StoryEnded() && guard.Load(GuestKey(state.slot), 1) == 1;
}

void GuestSwitch::Refresh() {
  if (!lamp) Build();
  lamp.SetActive(zizov.StoryEnded()).SetColor(GuestOn() ? Green : LampOff);
  head.SetOpacity(GuestOn() ? 1 : 0.3f);
}

void GuestSwitch::Build() {
  lamp = kit.NewPanel("Guest", screens.menu.challenges, White, {150, 150}, {455, 0});
  kit.OnClick(lamp, [this] { Toggle(); });
  head = kit.NewBlock(lamp, Blocky::Color, false).SetSize({92, 92}).SetPosition({0, 10});
  HappyFace(kit, head);
  NewText("Label", lamp, 26, White, {0, -56}).SetText("ZIZOV");
}

void GuestSwitch::Toggle() {
  guard.SaveInt(GuestKey(state.slot), GuestOn() ? 0 : 1);
  Refresh();
}

}  // namespace korvane
