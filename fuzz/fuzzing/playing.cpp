/*
 * Makes one move through the pointer, as a player would, and checks the game once it has come to
 * rest. PlayAMove drops a piece on a cell that takes it, or swipes if none does, waits with
 * AwaitTurn and then compares views, state and saved form. It does not wait beforehand, so a
 * caller first needs a true result from AwaitTurn.
 */
#include "fuzzing/playing.h"

#include <algorithm>

#include "fuzzing/fuzz.h"
#include "model/blocky.h"
#include "play/run_code.h"

namespace korvane {
namespace {

constexpr int LongestTurnSeconds = 60;
// He takes this long to come home from a visit, while play has already gone on.
constexpr float SettleSeconds = 3;

bool PlaceAPiece(Player& player) {
  const PlayState& state = player.State();
  if (state.rules.autoDrop) return false;
  for (const std::optional<Piece>& piece : state.tray) {
    for (const GridPos origin : AllCells) {
      if (!piece || !state.board.CanPlace(piece->shape, origin)) continue;
      // Kept apart from the tray, since `piece` refers to a slot that the drop may change.
      const Node view = piece->rt;
      player.Hold(piece->slot, origin);
      player.PointerUp();
      // A piece counts as taken once its view is gone. It may stay if play has stopped or a
      // tutorial step is on.
      Require(!view || !state.playing || state.tuto != TutorialStep::Off, "a piece that fits is taken");
      return true;
    }
  }
  return false;
}

void RequireSound(Player& player) {
  const PlayState& state = player.State();
  // The result is ignored because the next line checks again and names the faults.
  Hurry(player, [&] { return player.ViewFaults().empty(); }, SettleSeconds);
  Require(player.ViewFaults().empty(), "the views match the board: " + player.ViewFaults());
  const auto him = state.BlockyCell();
  Require(!him || state.board.cells[*him] == Blocky::Color, "his cell holds him");
  Require(state.trust == Blocky::Clamp(state.trust), "his trust is in range");
  Require(DecodeRun(EncodeRun(state.score, state.tilts, state.board, state.tray)).has_value(), "the game can be saved");
}

}  // namespace

bool AwaitTurn(Player& player) {
  const PlayState& state = player.State();
  const auto isLive = [&] { return state.playing && !state.busy; };
  const auto isOver = [&] { return player.View().end.panel.IsShown(); };
  // Each round waits up to one second for play or the end panel. The board is tapped only while
  // play is off, so a busy turn is left alone.
  for (int second = 0; second < LongestTurnSeconds; ++second) {
    if (Hurry(player, [&] { return isLive() || isOver(); }, 1)) break;
    if (!state.playing) player.TapOn(player.View().board);
  }
  Require(isLive() || isOver(), "the game goes on or ends");
  return isLive();
}

void PlayAMove(Player& player) {
  const Board& board = player.State().board;
  if (!PlaceAPiece(player)) {
    // If no direction slides either, nothing is pressed and the turn is only waited out.
    const auto slides = std::ranges::find_if(AllDirections, [&](Direction to) { return board.CanSlide(to); });
    if (slides != AllDirections.end()) player.Flick(*slides);
  }
  if (AwaitTurn(player)) RequireSound(player);
}

}  // namespace korvane
