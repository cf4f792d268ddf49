/*
 * Judges a game from its state without changing it: which swipes are open, whether the goal is
 * met, how the game is lost and which hint to show. CanSwipe, and through it Loss, asks
 * SwipeAllowed, so a swipe that the rules refuse does not count as a way out. Turns::CheckState
 * asks for the goal before the loss, so a move that brings both wins.
 */
#include "play/referee.h"

#include <algorithm>

#include "base/language.h"
#include "play/play_state.h"

namespace korvane::Referee {
namespace {

bool AnyPieceFits(const PlayState& state) {
  return std::ranges::any_of(state.tray,
                             [&](const auto& piece) { return piece && state.board.CanPlaceAnywhere(piece->shape); });
}

// Empty slots are left out, so the rules see just the pieces still to be placed.
bool IsDeadEnd(const PlayState& state) {
  std::vector<DealtShape> pieces;
  for (const auto& piece : state.tray) {
    if (piece) pieces.push_back({piece->shape, piece->armored});
  }
  return state.rules.DeadEnd(state.board, pieces, state.score);
}

}  // namespace

bool SwipeAllowed(const PlayState& state, Direction direction) {
  const Challenge& rules = state.rules;
  if (state.experiment) return direction == Down;
  if (rules.swipe == SwipeRule::None) return false;
  // Under autoDrop a swipe costs no tilt, so running out of them bars swiping only in the other
  // games.
  if (state.tilts <= 0 && !rules.autoDrop) return false;
  if (rules.swipe == SwipeRule::OneDirection && direction != rules.direction) return false;
  return state.board.CanSlide(direction);
}

bool CanSwipe(const PlayState& state) {
  return std::ranges::any_of(AllDirections, [&](Direction direction) { return SwipeAllowed(state, direction); });
}

bool GoalReached(const PlayState& state) {
  if (state.endless) return false;
  // Reaching the target exactly is enough. A ColorLines goal ignores the score and relies on
  // goalMet.
  return state.rules.goal == Goal::ColorLines ? state.goalMet : state.score >= state.rules.target;
}

std::optional<Outcome> Loss(const PlayState& state) {
  if (state.experiment || state.rules.autoDrop) return std::nullopt;
  if (!CanSwipe(state) && !AnyPieceFits(state)) return Outcome::NoMoves;
  // A tilt counts here even when no swipe would move a block right now, since placing a piece can
  // change that.
  const bool swipeInHand = state.rules.swipe != SwipeRule::None && state.tilts > 0;
  if (!state.endless && !swipeInHand && IsDeadEnd(state)) return Outcome::DeadEnd;
  return std::nullopt;
}

// The first case that applies wins, so a rule text hides the advice about room and tilts.
std::string Hint(const PlayState& state) {
  if (state.experiment) {
    return L::T("Swipe down: Zizov wants to try something", "Swipe vers le bas : Zizov veut essayer un truc");
  }
  if (std::string rule = state.rules.RuleText(); !rule.empty()) return rule;
  if (!AnyPieceFits(state)) return L::T("No room! Swipe the board", "Plus de place\u00A0! Swipe la grille");
  if (state.tilts > 0) {
    return L::T("Swipe the board\nto slide all blocks", "Swipe la grille\npour faire glisser tous les blocs");
  }
  return L::T("Clear a line to earn a swipe", "Complète une ligne pour gagner un swipe");
}

}  // namespace korvane::Referee
