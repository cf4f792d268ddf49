/*
 * Sends the character to the top row to ask for a swipe down, and ends the experiment when he
 * lands. StartExperiment moves him at once, and GoUpThere then shows the jump and the request. The
 * flag state.experiment links the two ends: it is set at the start and cleared by ExperimentLands.
 */
#include "story/experiment.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "story/schemes.h"
#include "story/situation.h"
#include "story/zizov.h"

namespace korvane {

bool Experiment::StartExperiment() {
  const auto top = PlanExperiment(zizov.meddling.Survey(), rng);
  if (!top) return false;
  const GridPos from = *state.BlockyCell();
  // Board, views and his stored cell change together before any animation, so that a quick swipe
  // finds them in agreement.
  MoveZizov(state.board, from, *top);
  // Swapped, not overwritten, so a view in the top cell ends up in his old one.
  std::swap(state.views[from], state.views[*top]);
  state.SetBlockyCell(top);
  state.experiment = true;
  routines.Start(GoUpThere(state.BlockyView(), CellPos(from), CellPos(*top)));
  stats.Event("blocky_experiment");
  return true;
}

Routine Experiment::GoUpThere(Node me, Vec2 from, Vec2 to) {
  zizov.effects.Sparkle(from);
  sfx.Play(Sound::Dust);
  // He is placed there outright and grows from a fifth of his size, with a sparkle at both ends in
  // place of a flight.
  me.SetPosition(to);
  zizov.effects.Sparkle(to);
  co_await Tween(me, 0.25f, [=](float t) { me.SetScale(Lerp(0.2f, 1.0f, t)); });

  const std::string request = zizov.speech.Pick(ExperimentAsk);
  zizov.speech.Chat(zizov.speech.ZizovName() + " : " + request, Urgency::Important);
  // A quick swipe may have granted it already, and then nothing would hide the bubble again.
  if (state.experiment) play.bubble.ShowBubble(request, to, Bubble::UntilHidden);
}

std::vector<GridPos> Experiment::DrillColumn() {
  const auto him = state.BlockyCell();
  return him ? Drill(state.board, him->x) : std::vector<GridPos>();
}

void Experiment::ExperimentLands() {
  state.experiment = false;
  play.bubble.Hide();
  const auto him = state.BlockyCell();
  // Row 0 is the bottom one. If he stops higher up, or no longer has the second armor, the
  // experiment ends without a break.
  if (him && him->y == 0 && state.armor2) zizov.floor.BreakThrough(ExperimentResult);
}

}  // namespace korvane
