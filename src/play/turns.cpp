/*
 * Runs placing and swiping as coroutines. PlaceRoutine puts a piece on the board, clears once and
 * refills an empty tray; TiltRoutine slides the board and lets Cascade clear and slide until no
 * line goes. Both hold state.busy while they run and end in FinishTurn, whose CheckState picks a
 * win, a loss, a hint or an automatic drop. The board model changes first, and state.views and the
 * animation catch up with it.
 */
#include "play/turns.h"

#include <algorithm>

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr Vec2 PlaceKick{0, -300};
constexpr float SlideKick = 600;
constexpr float SlideSeconds = 0.16f;

std::vector<GridPos> Origins(const Board& board, const Shape& shape) {
  std::vector<GridPos> origins;
  for (const GridPos origin : AllCells) {
    if (board.CanPlace(shape, origin)) origins.push_back(origin);
  }
  return origins;
}

}  // namespace

Routine Turns::PlaceRoutine(int slot, GridPos origin) {
  state.busy = true;
  sfx.Play(Sound::Place);
  sfx.Buzz(Vibration::Light);
  screens.shake.Bump(PlaceKick);
  Place(slot, origin);
  // A turn never ends in the frame in which it began, so automatic drops come one at a time.
  const std::uint64_t began = clock.Frame();
  co_await play.clears.ClearStep(1);
  if (clock.Frame() == began) co_await NextFrame();

  // Each cleared line earns a tilt, so two lines at once earn two, as far as MaxTilts allows.
  state.tilts = std::min(state.tilts + state.lastLines, MaxTilts);
  if (state.TrayEmpty()) {
    play.tray.DealTray();
  } else {
    play.character.BlockyBack();
  }
  co_await FinishTurn();
}

void Turns::Place(int slot, GridPos origin) {
  // A copy, because Remove empties the slot below while the score still needs the shape.
  const Piece piece = *state.tray[slot];
  if (piece.blocky) play.character.OnBlockyPlaced(origin);
  state.board.Place(piece.shape, origin, piece.color, piece.armored);
  stats.Piece();
  for (const GridPos offset : piece.shape) play.blocks.AddView(origin + offset, piece.color, piece.armored);
  play.tray.Remove(slot);
  // One point per cell, so a piece of four cells gives 4. With a color bonus in the rules, placing
  // gives nothing here.
  if (state.rules.colorBonus == 0) state.score = SaturatingAdd(state.score, static_cast<int>(piece.shape.size()));
}

Routine Turns::TiltRoutine(Direction direction) {
  // Kept for the whole turn, so its later steps treat the swipe alike even if the state's flag
  // changes on the way.
  const bool experiment = state.experiment;
  // Turned down before busy is set or a tilt is spent, so a swipe that moves nothing costs
  // nothing.
  if (!experiment && !state.board.CanSlide(direction)) co_return;

  state.busy = true;
  if (experiment) {
    std::vector<GridPos> drilled = play.character.DrillColumn();
    if (!drilled.empty()) routines.Start(play.dust.Dissolve(std::move(drilled)));
  } else {
    state.swipesUsed = SaturatingAdd(state.swipesUsed, 1);
    // Tutorial::TeachSwipe watches for this drop to learn that the player has swiped.
    if (!state.rules.autoDrop) --state.tilts;
  }
  sfx.Play(Sound::Slide);
  stats.Swipe();
  play.hud.RefreshHud();
  co_await SlideAnim(state.board.Slide(direction));
  if (experiment) play.character.ExperimentLands();

  screens.shake.Bump(Vec2(direction.dx, direction.dy) * SlideKick);
  sfx.Buzz(Vibration::Soft);
  co_await Cascade(direction);
  play.character.BlockyBack();
  co_await FinishTurn();
  // CheckState drops a piece only when no swipe is open, so after a swipe that leaves others open
  // the drop happens here. The busy test avoids a second drop beside one that CheckState began.
  if (state.playing && state.rules.autoDrop && !state.busy) AutoDrop();
}

Routine Turns::SlideAnim(std::vector<Board::Move> moves) {
  play.character.DropFallen();
  if (moves.empty()) {
    co_await NextFrame();
    co_return;
  }

  // Blocky's cell has to follow its block. If no move starts there, the block stayed where it was.
  const auto his = std::ranges::find(moves, state.BlockyCell(), &Board::Move::from);
  if (his != moves.end()) state.SetBlockyCell(his->to);
  // All views leave before any arrives, because one block's target may be another's start.
  std::vector<Node> moving;
  moving.reserve(moves.size());
  for (const Board::Move& move : moves) moving.push_back(std::exchange(state.views[move.from], {}));
  for (std::size_t i = 0; i < moves.size(); ++i) state.views[moves[i].to] = moving[i];

  co_await Tween(SlideSeconds, [&](float t) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
      // Squaring t makes the blocks speed up: halfway through the time they have gone a quarter of
      // the way.
      moving[i].SetPosition(Lerp(CellPos(moves[i].from), CellPos(moves[i].to), t * t));
    }
  });
}

// Clears and slides again, with a rising combo, for as long as lines clear.
Routine Turns::Cascade(Direction direction) {
  state.sliding = true;
  // If the first step clears lines and the second none, ClearStep runs with combos 1 and 2 and one
  // slide in between.
  for (int combo = 1;; ++combo) {
    co_await play.clears.ClearStep(combo);
    if (state.lastLines == 0) break;
    co_await SlideAnim(state.board.Slide(direction));
  }
  state.sliding = false;
}

Routine Turns::FinishTurn() {
  co_await play.character.AfterMove();
  // Released before the check, because CheckState may start a drop that sets busy for itself.
  state.busy = false;
  CheckState();
}

void Turns::CheckState() {
  play.hud.RefreshHud();
  if (Referee::GoalReached(state)) {
    // With an inspector the level does not end here. Play stops and winWaits is set, which also
    // makes the SAVE and MENU buttons do nothing.
    if (!state.inspector) return play.levelEnd.End(Outcome::Won);
    state.playing = false;
    state.winWaits = true;
    return;
  }
  if (const auto loss = Referee::Loss(state)) return play.levelEnd.End(*loss);

  if (state.tuto == TutorialStep::Off) play.hud.SetHint(Referee::Hint(state));
  // While a swipe is open the game waits for the player instead, and TiltRoutine makes the drop
  // afterwards.
  if (state.rules.autoDrop && !Referee::CanSwipe(state)) AutoDrop();
}

void Turns::AutoDrop() {
  const auto next = std::ranges::find_if(state.tray, [](const auto& piece) { return piece.has_value(); });
  // Takes the first filled slot. An empty tray and a piece without room both give an empty list,
  // and so the same loss.
  const auto origins = next == state.tray.end() ? std::vector<GridPos>() : Origins(state.board, (*next)->shape);
  if (origins.empty()) return play.levelEnd.End(Outcome::NoMoves);
  routines.Start(PlaceRoutine((*next)->slot, rng.Pick(origins)));
}

}  // namespace korvane
