/*
 * Lets him act after a move of the player. AfterMove first gives him his turn, then waits for a
 * breaking floor and for his visits, and finally clears lines that he has filled himself. A deed
 * is chosen from a Survey of the game and carried out in two halves: CarryOut changes the board at
 * once, and Show, handed to the visit as a callback, brings views and clock into line. Until then
 * the board is ahead of what the screen shows.
 */
#include "story/meddling.h"

#include "base/layout.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "store/guard.h"
#include "story/situation.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// He intervenes at most once in that many moves.
constexpr int MovesBetweenMischief = 5;
constexpr float StolenFlashSeconds = 0.9f;
constexpr Vec2 Overhead{0, 0.8f * Cell};

struct Script {
  Deed deed;
  std::string_view statsEvent;
  LineTable lines;
};

// CarryOut looks a deed up here and uses the result without a check, so every deed that gets that
// far needs an entry. TimeLoss and MakeLoss share one statistics event but speak different lines.
constexpr Script Scripts[] = {
    {Deed::FillHole, "blocky_fill", FillThoughts},      {Deed::PushLine, "blocky_push", PushThoughts},
    {Deed::Unarmor, "blocky_unarmor", UnarmorThoughts}, {Deed::TakeClutter, "blocky_take", ClutterThoughts},
    {Deed::PullFromLine, "blocky_pull", PullTaunts},    {Deed::ArmorLine, "blocky_armor", ArmorTaunts},
    {Deed::StealTime, "blocky_time", TimeTaunts},       {Deed::TimeLoss, "blocky_loss", TimeLossTaunts},
    {Deed::MakeLoss, "blocky_loss", LossTaunts},
};

}  // namespace

void Meddling::NewGame() {
  movesSinceMischief = 0;
  lossThisLevel = false;
  timeTaken = false;
  state.timerStolen = 0;
}

// Saved per slot so that Survey can report it as lossLastLevel later on. NewGame resets the flag,
// not this method.
void Meddling::LevelEnd() {
  if (state.story) guard.SaveInt(LossKey(state.slot), lossThisLevel);
}

Situation Meddling::Survey() const {
  Situation now{
      .board = state.board,
      .rules = state.rules,
      .endless = state.endless,
      .score = state.score,
      .tilts = state.tilts,
      .timeLeft = state.timeLeft,
      .cell = state.BlockyCell(),
      .inTray = state.BlockySlot().has_value(),
      .trust = state.trust,
      .named = zizov.naming.Named(),
      .armor2 = state.armor2,
      .backstageFound = zizov.BackstageFound(),
      .timeTaken = timeTaken,
      .lossLastLevel = guard.Load(LossKey(state.slot)) != 0,
  };
  // Blocks of the tray that are already used up are empty and are skipped, as is his own piece.
  for (const auto& piece : state.tray) {
    if (piece && !piece->blocky) now.trayLeft.push_back({piece->shape, piece->armored});
  }
  return now;
}

Routine Meddling::AfterMove() {
  // Must be reset before his turn, or a line filled in an earlier turn would trigger another
  // clear.
  helpClear = false;
  BlockyAfterMove();
  co_await zizov.floor.BreakFloorRoutine();
  co_await zizov.visits.ZizovVisits();
  if (helpClear) co_await play.clears.ClearStep(1);
}

void Meddling::BlockyAfterMove() {
  if (state.guest) Intervene();
  if (!zizov.ZizovAwake() || state.inspector) return;
  zizov.armor.StealArmor(/*threatened=*/false);
  // The order sets the priority, and the first that succeeds ends his turn. Moves that stop before
  // Intervene do not advance its counter.
  if (zizov.naming.ChatJump() || zizov.experiment.StartExperiment() || zizov.faceHunt.TakeMouth() || Intervene())
    return;
  if (!zizov.naming.Shouting() && FeelsLikeJibing(state.trust, rng)) zizov.speech.Speak(Jibes);
}

bool Meddling::Intervene() {
  // The counter comes last in the condition, so moves made while he hides or under autoDrop do not
  // count. With 5, the first four calls stop at 1 to 4 and the fifth goes on. If no deed is found
  // then, the counter stays up and the next move tries again.
  if (zizov.refuges.Hiding() || state.rules.autoDrop || ++movesSinceMischief < MovesBetweenMischief) return false;
  const auto intervention = state.guest ? GuestHelp(Survey(), rng) : Mischief(Survey(), rng);
  if (intervention) CarryOut(*intervention);
  return intervention.has_value();
}

void Meddling::CarryOut(const Intervention& intervention) {
  const Deed deed = intervention.deed;
  movesSinceMischief = 0;
  timeTaken |= deed == Deed::StealTime;
  lossThisLevel |= deed == Deed::TimeLoss || deed == Deed::MakeLoss;
  state.board = intervention.after;
  helpClear =
      std::ranges::any_of(AllLines, [&](BoardLine line) { return state.board.Count(line.row, line.index) == N; });
  // This deed has no script, so it has to leave before the lookup below.
  if (deed == Deed::BreakFloor) {
    zizov.floor.BreakThrough(FloorTaunts);
    return;
  }

  const Script& script = *std::ranges::find(Scripts, deed, &Script::deed);
  // A deed without a spot, such as one against the clock, sends him to the timer.
  const Vec2 at = intervention.spot ? CellPos(*intervention.spot) : zizov.effects.BoardPoint(screens.hud.timerText);
  // The lambda copies the intervention, because the original is a local of Intervene and may be
  // gone when the visit calls back.
  zizov.visits.Visit(at, script.lines, [this, intervention] { Show(intervention); });
  stats.Event(script.statsEvent);
}

void Meddling::Show(const Intervention& intervention) {
  switch (intervention.deed) {
    case Deed::Unarmor:
      zizov.effects.RefreshCell(*intervention.spot);
      routines.Start(zizov.effects.FlySteel(CellPos(*intervention.spot), zizov.visits.VisitorSpot(), 0.35f));
      break;
    case Deed::ArmorLine:
      routines.Start(HandArmorOver(intervention.moves.front()));
      break;
    case Deed::TakeClutter:
      CarryAway(*intervention.spot);
      break;
    case Deed::StealTime:
      SetClock(state.timeLeft - StolenSeconds);
      break;
    case Deed::TimeLoss:
      SetClock(SecondsAfterTimeLoss(state.timeLeft));
      break;
    default:
      for (Board::Move move : intervention.moves) zizov.effects.MoveView(move);
  }
}

// The move is taken by value, since the routine outlives the call that started it.
Routine Meddling::HandArmorOver(Board::Move way) {
  const auto visitor = zizov.visits.VisitorSpot();
  // The board already has the armor in its new place. Refreshing this cell first bares it as the
  // steel takes off, and the target is refreshed only after the second flight, when the steel
  // arrives.
  zizov.effects.RefreshCell(way.from);
  co_await zizov.effects.FlySteel(CellPos(way.from), visitor, 0.25f);
  co_await zizov.effects.FlySteel(visitor(), [=] { return CellPos(way.to); }, 0.25f);
  zizov.effects.RefreshCell(way.to);
}

void Meddling::CarryAway(GridPos cell) {
  // Emptying the entry keeps the views of the board from holding on to a block that now belongs to
  // the visitor.
  const Node load = std::exchange(state.views[cell], {}).MoveIntoKeepingPlace(zizov.visits.Visitor());
  routines.Start(
      zizov.effects.Glide(load, [visitor = zizov.visits.VisitorSpot()] { return visitor() + Overhead; }, 0.3f));
}

void Meddling::SetClock(float seconds) {
  state.timeLeft = seconds;
  state.timerStolen = StolenFlashSeconds;
}

}  // namespace korvane
