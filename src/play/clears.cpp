/*
 * Carries out the clearing step of a turn. The board model changes first, then score, sound and
 * popup follow, and the views of the cleared blocks go last, so the character can still act on
 * them in between. ClearStep ends only when the dust has settled.
 */
#include "play/clears.h"

#include "audio/sfx.h"
#include "base/rng.h"
#include "play/board_play.h"
#include "play/clear_score.h"
#include "services/stats.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float KickPerFeat = 500;
constexpr float BigPop = 16;
constexpr float SmallPop = 10;
constexpr float TimeWonFlash = 0.6f;

}  // namespace

Routine Clears::ClearStep(int combo) {
  Board::Clear clear = state.board.ClearLines();
  // Set before the early return, so that a turn without a clear leaves 0 here and not an older
  // count.
  state.lastLines = clear.lines;
  if (clear.lines == 0) co_return;

  // Scored before the character may take his cell out of `clear`.
  const ClearScore score = ClearScore::Of(state.board, state.rules, combo);
  play.character.OnLinesCleared(clear);
  stats.Lines(clear.lines, combo);
  Reward(score);
  Celebrate(score);
  play.hud.RefreshHud();

  for (const GridPos cell : clear.unarmored) StripArmor(state.views[cell], state.board.cells[cell]);
  play.character.CatchShard(clear.removed);
  co_await play.dust.Dissolve(std::move(clear.removed));
}

void Clears::Reward(const ClearScore& score) {
  const Challenge& rules = state.rules;
  state.score = SaturatingAdd(state.score, score.gain);
  if (rules.goal == Goal::ColorLines && rules.ColorGoalMet(state.board.ClearedLines(), state.colorsDone)) {
    state.goalMet = true;
  }
  if (rules.secondsPerLine > 0) {
    // At 5 seconds per line, a clear of 3 lines adds 15.
    state.timeLeft += rules.secondsPerLine * score.lines;
    state.timerFlash = TimeWonFlash;
  }
}

void Clears::Celebrate(const ClearScore& score) {
  const bool big = score.IsBig();
  sfx.Play(big ? Sound::Bonus : Sound::Clear);
  sfx.Buzz(big ? Vibration::Heavy : Vibration::Medium);
  // One line at combo 2 without steel kicks with 500 * 3 = 1500. The direction comes from
  // `jitter`, so the shake does not shift the draws that decide play.
  screens.shake.Bump(jitter.OnUnitCircle() * (KickPerFeat * (score.combo + score.lines + score.steelLines)));
  screens.hud.scorePop.Bump(big ? BigPop : SmallPop);
  if (std::string text = score.Announcement(); !text.empty()) play.popups.Popup(std::move(text));
}

}  // namespace korvane
