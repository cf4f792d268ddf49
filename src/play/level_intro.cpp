/*
 * Presents the goal before a level can be played. GoalIntro keeps `playing` off while the card
 * appears, holds and settles, then checks the board and starts the tutorial if one is due. An
 * active dim layer marks the card as borrowed, and ResetGoalCard gives it back both at the normal
 * end and when Halt cuts the intro short.
 */
#include "play/level_intro.h"

#include "base/layout.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr Vec2 BigCard{960, 520};
constexpr Vec2 BigLabel{880, 460};
constexpr float BigFont = 110;
constexpr float NormalFont = 56;
constexpr float DimOpacity = 0.8f;

constexpr float AppearSeconds = 0.3f;
constexpr float HoldSeconds = 2;
constexpr float SettleSeconds = 0.55f;

}  // namespace

Routine LevelIntro::GoalIntro() {
  state.playing = false;
  play.hud.RefreshHud();
  play.hud.SetHint("");
  co_await Appear();
  co_await Hold();
  co_await Settle();
  ResetGoalCard();

  state.playing = true;
  if (std::string rule = state.rules.RuleText(); !rule.empty()) play.popups.Popup(std::move(rule), Tone::Instruction);
  play.turns.CheckState();
  // CheckState may have ended play, so `playing` is read again before the tutorial starts.
  if (state.playing && play.tutorial.IsDue()) routines.Start(play.tutorial.Run());
}

void LevelIntro::Halt() {
  if (screens.goal.dim.IsActive()) ResetGoalCard();
}

Routine LevelIntro::Appear() {
  const GoalView& goal = screens.goal;
  ShowInFront(goal.dim);
  goal.pill.BringToFront().SetPosition({0, 0});
  Shrink(0);
  co_await Tween(AppearSeconds, [&](float t) {
    const float shown = EaseOutCubic(t);
    goal.dim.SetAlpha(DimOpacity * shown);
    goal.pill.SetOpacity(shown).SetScale(Lerp(0.85f, 1, shown));
  });
}

Routine LevelIntro::Hold() {
  // Each turn adds the time of the frame it waited for. A press on the card ends the hold early;
  // one elsewhere does not.
  for (float held = 0; held < HoldSeconds; held += co_await NextFrame()) {
    if (engine.pointer.Pressed() && screens.goal.pill.Contains(engine.pointer.Position())) {
      stats.IntroSkipped();
      break;
    }
  }
}

Routine LevelIntro::Settle() {
  co_await Tween(SettleSeconds, [&](float t) {
    const float settled = EaseInOutCubic(t);
    Shrink(settled);
    // The card starts at the origin, so scaling its home position moves it in a straight line: at
    // 0.5 it is half way.
    screens.goal.pill.SetPosition(play.hud.GoalHome() * settled);
    screens.goal.dim.SetAlpha(DimOpacity * (1 - settled));
  });
}

// From 0, the big card, to 1, the one above the board.
void LevelIntro::Shrink(float amount) {
  const GoalView& goal = screens.goal;
  goal.pill.SetSize(Lerp(BigCard, GoalCard, amount));
  goal.text.SetFontSize(RoundToEven(Lerp(BigFont, NormalFont, amount))).SetSize(Lerp(BigLabel, GoalLabel, amount));
}

void LevelIntro::ResetGoalCard() {
  const GoalView& goal = screens.goal;
  Shrink(1);
  goal.pill.SetScale(1).SetOpacity(1).SetSiblingIndex(goal.index);
  // Must come before PlaceLog, which leaves the card where it is while the dim layer is active.
  goal.dim.SetActive(false);
  play.hud.PlaceLog();
}

}  // namespace korvane
