/*
 * Counts a timed level down and draws what is left. Reset must run first, to load the seconds from
 * the rules; Step then takes off the time passed and ticks, while Show only draws from the shared
 * state.
 */
#include "play/level_clock.h"

#include <fmt/format.h>

#include <utility>

#include "audio/sfx.h"
#include "engine/clock.h"
#include "play/play_state.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// From here on the clock is red, counts bare seconds, ticks and throbs.
constexpr int LowSeconds = 10;

int WholeSeconds(float timeLeft) {
  // Rounds up, so 0.2 seconds left still reads 1, and 0 appears only when time is up.
  return std::max(0, static_cast<int>(std::ceil(timeLeft)));
}

std::string ClockText(int seconds) {
  // 75 gives "1:15", 11 gives "0:11" and 10 gives "10".
  return seconds <= LowSeconds ? std::to_string(seconds) : fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void LevelClock::Reset() {
  state.timeLeft = static_cast<float>(state.rules.seconds);
  state.timerFlash = 0;
  state.timerStolen = 0;
  shownSeconds.reset();
  screens.hud.timerText.SetEnabled(state.rules.seconds > 0);
}

void LevelClock::Step() {
  if (state.rules.seconds <= 0) return;
  for (float* timer : {&state.timeLeft, &state.timerFlash, &state.timerStolen}) *timer -= clock.Delta();
  const int seconds = WholeSeconds(state.timeLeft);
  // The exchange stores the new number and returns the old, so each low second ticks once, however
  // many frames it lasts.
  if (std::exchange(shownSeconds, seconds) != seconds && seconds > 0 && seconds <= LowSeconds) sfx.Play(Sound::Tick);
  Show();
}

void LevelClock::Show() {
  const Label& timer = screens.hud.timerText;
  timer.SetText(ClockText(WholeSeconds(state.timeLeft)));
  if (const float stolen = state.timerStolen; stolen > 0) {
    timer.SetColor(Red).SetScale(1 + 0.3f * stolen).SetRotation(8 * stolen * std::sin(40 * clock.Time()));
    return;
  }
  const bool low = state.timeLeft <= LowSeconds;
  // The label jumps at the start of a second and then shrinks: scale 1.72 at 4.9 seconds left,
  // 1.08 at 4.1.
  const float throb = low ? Fraction(std::max(state.timeLeft, 0.0f)) : 0;
  timer.SetColor(state.timerFlash > 0 ? Green : low ? Red : Gold).SetScale(1 + 0.8f * throb).SetRotation(0);
}

bool LevelClock::TimeIsUp() const {
  return state.rules.seconds > 0 && state.timeLeft <= 0;
}

}  // namespace korvane
