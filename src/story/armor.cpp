/*
 * Lets the character take a neighbour's armor, and handles the loss of his second one. StealArmor
 * changes the board at once, then a routine shows it: an arm reaches out, the victim's view is
 * stripped, steel flies over and Dress puts it on him. Until then the views lag behind the board,
 * and the victim field remembers the view that still shows a lost armor. Halt brings both views up
 * to date without the animation.
 */
#include "story/armor.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "model/blocky.h"
#include "play/play_state.h"
#include "services/stats.h"
#include "story/schemes.h"
#include "story/situation.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr Color DoubleSteelColor = Color::Hex(0x5C647A);
constexpr float DoubleSteelCore = 0.26f * Cell;
constexpr float Reach = 0.9f * Cell;

}  // namespace

void DoubleSteel(const Node& view) {
  view.SetColor(DoubleSteelColor);
  CoreOf(view).SetSize(Vec2(DoubleSteelCore));
}

void Armor::StealArmor(bool threatened) {
  if (!zizov.ZizovAwake()) return;
  const auto theft = PlanTheft(zizov.meddling.Survey(), threatened, rng);
  if (!theft) return;

  state.board.StealArmor(theft->victim, *state.BlockyCell());
  state.armor2 = theft->second;
  stats.Event(theft->second ? "blocky_armor2" : "blocky_steal");
  // A theft without lines is narrated right away. One with lines gets its bubble from the routine,
  // when the arm has arrived.
  if (theft->lines.empty()) zizov.speech.Narrate({" STEALS AN ARMOR!", " VOLE UNE ARMURE !"}, Urgency::Important);
  zizov.life.ForgetWatched();

  // An earlier theft may still be on its way. Its victim is stripped now, since the field holds
  // only one.
  StripVictim();
  victim = {state.views[theft->victim], state.board.cells[theft->victim]};
  routines.Start(StealArmorRoutine(CellPos(theft->victim), theft->lines));
}

// Play goes on while this runs, so the two views are changed in place, wherever they have slid to by then.
Routine Armor::StealArmorRoutine(Vec2 theirs, LineTable lines) {
  const Vec2 mine = CellPos(*state.BlockyCell());
  // He comes to the front so that the arm, which is his child, is drawn over the blocks it
  // crosses.
  const Node arm = Arm(kit, state.BlockyView().BringToFront(), theirs - mine);
  co_await Tween(0.15f, [=](float t) { SetReach(arm, Reach * t); });

  StripVictim();
  sfx.Play(Sound::Click);
  if (!lines.empty()) zizov.speech.ShowLine(zizov.speech.Say(lines), mine, 2.2f);
  // Started as a routine of its own, so that the steel flies while the arm draws back.
  routines.Start(PutOn(theirs));
  co_await Tween(0.3f, [=](float t) { SetReach(arm, Reach * (1 - t)); });
  arm.Destroy();
}

Routine Armor::PutOn(Vec2 from) {
  // Asked again on each frame of the flight, so the steel follows him when he slides. If he has
  // left the board, it heads back to where it came from.
  const auto him = [=, this] { return state.BlockyCell() ? CellPos(*state.BlockyCell()) : from; };
  co_await zizov.effects.FlySteel(from, him, 0.35f);
  // He may have lost the armor or left the board during the flight, and then there is nothing to
  // put on.
  if (!Dress()) co_return;
  zizov.moods.Jiggle();
  sfx.Play(Sound::Place);
}

// The exchange empties the field, so a second call does nothing. The routine and Halt can
// therefore both call this for the same theft.
void Armor::StripVictim() {
  const auto [view, color] = std::exchange(victim, {});
  // One that has left the grid is already turning to dust.
  if (view && std::ranges::count(state.views, view) > 0) StripArmor(view, color);
}

// Makes his view show the armors that he has now, if any.
bool Armor::Dress() {
  const Node me = state.BlockyView();
  // The view is tested first, because without him there is no cell to dereference.
  if (!me || state.board.armor[*state.BlockyCell()] == 0) return false;
  // Only a view without a core gets an armor, so that calling this again does not add another.
  if (!CoreOf(me)) kit.AddArmor(me, Blocky::Color);
  if (state.armor2) DoubleSteel(me);
  return true;
}

void Armor::ArmorHit() {
  const GridPos cell = *state.BlockyCell();
  state.armor2 = false;
  // The clear went through his cell, so his color is written back, with one armor on it: the
  // second is spent and the first remains. RefreshCell must follow, as it builds the new view from
  // these values.
  state.board.cells[cell] = Blocky::Color;
  state.board.ArmorBlock(cell);
  zizov.effects.RefreshCell(cell);
  sfx.Play(Sound::Click);
  screens.shake.Bump({0, -600});
  if (Spiteful(state.trust)) zizov.speech.Speak(ArmorHitTaunts, Urgency::Important);
  stats.Event("blocky_armor2_hit");
}

void Armor::Halt() {
  StripVictim();
  Dress();
}

}  // namespace korvane
