/*
 * Turns presses on one button into either a start of the shown endless mode or a change to
 * another. A press notes where it began, and its release is judged by the distance from there.
 * Swipes and arrows both go through CycleEndless, which steps past locked modes, stores the choice
 * and redraws the button. The mode lives in the shared play state, so the rest of the game sees
 * the same choice.
 */
#include "app/endless_picker.h"

#include <fmt/format.h>

#include "app/game.h"
#include "base/language.h"
#include "store/slots.h"
#include "ui/captions.h"

namespace korvane {
namespace {

constexpr int Modes = AllEndlessModes.size();
constexpr float HeldScale = 0.97f;
// How far the pointer travels, in canvas units.
constexpr float ShortestSwipe = 80;
// Travel between this and ShortestSwipe does nothing: 70 units sideways is too far for a tap and
// too short for a swipe.
constexpr float LongestTap = 60;
constexpr float SlideImpulse = 3000;

// Adding Modes keeps the sum from going negative: with four modes, a step of -1 from 0 gives (0 -
// 1 + 4) % 4 = 3. The enum values have to match the places in AllEndlessModes.
EndlessMode Stepped(EndlessMode mode, int step) {
  return AllEndlessModes[(static_cast<int>(mode) + step + Modes) % Modes];
}

}  // namespace

EndlessPicker::EndlessPicker(const Context& context, Game& game) : Context(context), game(game) {
  // The stored number is clamped, as it indexes the array.
  state.mode = AllEndlessModes[std::clamp(guard.Load(ModeKey), 0, Modes - 1)];
  const auto hold = [this](Vec2 at) {
    downAt = at;
    screens.menu.endless.SetScale(HeldScale);
  };
  MakePressable(screens.menu.endless, {.down = hold, .up = [this](Vec2 at) { Release(at); }});
  kit.OnClick(screens.menu.previousMode, [this] { CycleEndless(-1); });
  kit.OnClick(screens.menu.nextMode, [this] { CycleEndless(1); });
}

void EndlessPicker::RefreshEndless() {
  const SlotMenuView& menu = screens.menu;
  const auto unlocked =
      std::ranges::count_if(AllEndlessModes, [this](EndlessMode mode) { return Unlocked(guard, state.slot, mode); });
  menu.endless.SetActive(unlocked > 0);
  menu.previousMode.SetActive(unlocked > 1);
  menu.nextMode.SetActive(unlocked > 1);
  // With nothing unlocked there is no mode to settle on, so the mode and the caption stay as they
  // are.
  if (unlocked == 0) return;

  SkipLockedModes(1);
  state.best = guard.Load(BestKeyOf(state.mode, state.slot));
  std::string text = fmt::format("{} {}\n{} {}", L::T("ENDLESS:", "SANS FIN :"), ModeName(state.mode),
                                 L::T("BEST", "RECORD"), state.best);
  if (!guard.LoadText(RunKey(state.mode, state.slot)).empty()) {
    text += fmt::format("\n<size=40>{}</size>", L::T("RESUME SAVED GAME", "REPRENDRE LA PARTIE"));
  }
  menu.endless.label.SetText(text);
}

void EndlessPicker::Release(Vec2 at) {
  screens.menu.endless.SetScale(1);
  // Dividing by the scale factor turns pointer travel into canvas units, so the thresholds mean
  // the same on every screen size.
  const Vec2 travel = (at - downAt) / engine.scene.ScaleFactor();
  // A swipe must also be wider than it is tall. Travel of 90 across and 100 down is neither a
  // swipe nor a tap.
  if (std::abs(travel.x) > std::max(ShortestSwipe, std::abs(travel.y))) {
    CycleEndless(travel.x < 0 ? 1 : -1);
  } else if (Length(travel) < LongestTap) {
    PlayEndless();
  }
}

void EndlessPicker::PlayEndless() {
  sfx.Play(Sound::Click);
  game.slotMenu.StartGame(true);
}

void EndlessPicker::CycleEndless(int step) {
  state.mode = Stepped(state.mode, step);
  // Skipping goes on in the direction of the step. If the middle one of three modes is locked,
  // going back from the last reaches the first, whereas skipping forward would return to the last.
  SkipLockedModes(step);
  // Not worth a flush of its own.
  guard.Save(ModeKey, static_cast<int>(state.mode));
  sfx.Play(Sound::Click);
  screens.menu.endlessSlide.Bump({-step * SlideImpulse, 0});
  RefreshEndless();
}

void EndlessPicker::SkipLockedModes(int step) {
  // The bound ends the search after one full circle, which leaves the mode where it began if all
  // are locked.
  for (int tries = 0; tries < Modes && !Unlocked(guard, state.slot, state.mode); ++tries) {
    state.mode = Stepped(state.mode, step);
  }
}

}  // namespace korvane
