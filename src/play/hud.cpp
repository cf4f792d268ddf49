#include "play/hud.h"

#include <fmt/format.h>

#include "base/language.h"
#include "play/board_play.h"
#include "ui/captions.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// Heights are measured from the middle of the screen.
constexpr float GoalY = 640;
constexpr float GoalTop = 705;
constexpr float ClockY = 539;
constexpr float SwipeLineBottom = -594;
constexpr float LowHintY = -627;

// The score takes this much of the top of the screen, and the tray that much of its bottom.
constexpr float ScoreRoom = 250;
constexpr float TrayRoom = 300;
constexpr float Padding = 20;

// A screen with more than this between the goal card and the score lifts the card.
constexpr float RoomBeforeLift = 200;
constexpr float MaxLift = 60;

constexpr Vec2 HintBox{900, 160};
constexpr Vec2 LowHintBox{900, 130};
constexpr float MinHintHeight = 70;
constexpr Vec2 LogBox{1000, 200};
constexpr Vec2 LogInset{60, 28};
constexpr float MinLogRoom = 100;

struct SwipeLine {
  std::string text;
  bool bright;
};

SwipeLine SwipeLineOf(const PlayState& state) {
  if (state.experiment) return {L::T("SWIPE DOWN", "SWIPE VERS LE BAS"), true};
  if (state.rules.swipe == SwipeRule::None) return {L::T("NO SWIPE", "PAS DE SWIPE"), false};
  if (state.rules.autoDrop) return {L::T("FREE SWIPES", "SWIPES GRATUITS"), true};
  return {fmt::format("SWIPE x{}", state.tilts), state.tilts > 0};
}

float GoalProgress(const PlayState& state) {
  const Challenge& rules = state.rules;
  if (rules.goal == Goal::ColorLines) return state.goalMet ? 1 : Clamp01(0.5f * state.colorsDone.size());
  return rules.target > 0 ? Clamp01(static_cast<float>(state.score) / rules.target) : 0;
}

float GoalLift(float screenHeight) {
  return std::clamp(screenHeight / 2 - ScoreRoom - GoalTop - RoomBeforeLift, 0.0f, MaxLift);
}

// Between the goal card and the score if there is room, else under the swipe line.
void PlaceHint(const Label& hint, float bottom, float top) {
  const float room = top - bottom - Padding;
  if (room >= MinHintHeight) {
    hint.Fit({HintBox.x, std::min(room, HintBox.y)}).SetPosition({0, (bottom + top) / 2});
  } else {
    hint.Fit(LowHintBox).SetPosition({0, LowHintY});
  }
}

void PlaceLogBox(const HudView& hud, float bottom, float top) {
  const float room = top - bottom;
  hud.logBox.SetActive(room >= MinLogRoom);
  hud.logText.SetActive(room >= MinLogRoom);
  const Vec2 box{LogBox.x, std::min(room - Padding, LogBox.y)};
  const Vec2 center{0, (bottom + top) / 2};
  hud.logBox.SetSize(box).SetPosition(center);
  hud.logText.SetSize(box - LogInset).SetPosition(center);
}

}  // namespace

void Hud::RefreshHud() {
  const HudView& hud = screens.hud;
  hud.scoreText.SetText(std::to_string(state.score));
  const SwipeLine swipes = SwipeLineOf(state);
  hud.tiltText.SetText(swipes.text).SetColor(swipes.bright ? Gold : Spent);

  if (state.endless) {
    const int best = std::max(state.best, state.score);
    hud.topText.SetText(fmt::format("{}    {} {}", ModeName(state.mode), L::T("BEST", "RECORD"), best));
    return;
  }
  hud.topText.SetText(LevelLabel(state.level));
  const std::string goal = state.rules.GoalText(static_cast<int>(state.colorsDone.size()));
  screens.goal.text.SetText(state.goalUTaken ? play.character.NoU(goal) : goal);
  SetProgress(screens.goal.fill, GoalProgress(state));
}

void Hud::SetHint(std::string hint) {
  screens.hud.hintText.SetText(std::move(hint));
}

void Hud::PlaceLog() {
  logHeight = screens.root.Size().y;
  const float lift = GoalLift(logHeight);
  screens.hud.timerText.SetPosition({0, ClockY + lift / 2});
  PlaceLogBox(screens.hud, TrayRoom - logHeight / 2, SwipeLineBottom);
  // The intro borrows the card and the tutorial the hint; each calls this when it gives them back.
  if (!screens.goal.dim.IsActive()) screens.goal.pill.SetPosition(GoalHome());
  if (state.tuto == TutorialStep::Off) PlaceHint(screens.hud.hintText, GoalTop + lift, logHeight / 2 - ScoreRoom);
}

Vec2 Hud::GoalHome() const {
  return {0, GoalY + GoalLift(logHeight)};
}

void Hud::Step() {
  if (screens.root.Size().y != logHeight) PlaceLog();
}

}  // namespace korvane
