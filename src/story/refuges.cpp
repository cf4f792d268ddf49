/*
 * Lets the story's block leave the game for a spot in the interface when his piece is let go over
 * the save button, the log or the menu button. BlockyDropped tests the drop point against those
 * three nodes. MoveTo then records the refuge, takes him off the board or out of the tray and sets
 * up the new spot. The refuge stays set until NewGame, while Halt destroys only the figure.
 */
#include "story/refuges.h"

#include "audio/sfx.h"
#include "engine/clock.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float HavenSize = 56;
constexpr Vec2 UnderSaveButton{0, -70};
constexpr Vec2 StartOfLog{-380, 0};

}  // namespace

void Refuges::Step() {
  Breathe(haven, 0.05f, clock.Time());
}

bool Refuges::BlockyDropped(int slot) {
  if (!zizov.ZizovAwake()) return false;
  const Vec2 at = state.tray[slot]->FirstBlock().WorldPosition();
  const auto over = [&](const Node& place) { return place.IsShown() && place.Contains(at); };
  if (over(screens.hud.saveButton)) {
    TakeTheSave();
  } else if (over(screens.hud.logBox)) {
    MoveTo(Refuge::Log);
    stats.Event("blocky_chat");
    zizov.naming.ReadLog();
  } else if (over(screens.hud.menuButton)) {
    MoveTo(Refuge::MenuButton);
    sfx.Play(Sound::Giggle);
    stats.Event("blocky_menu");
  }
  // A refused save sets no refuge, so that drop is reported as not taken.
  if (!Hiding()) return false;
  // He may have been the only piece that still fitted.
  play.turns.CheckState();
  return true;
}

void Refuges::TakeTheSave() {
  // Sets the flag and tests its old value in one step, so only the first drop of a run gets past
  // here.
  if (std::exchange(state.runSaved, true)) {
    play.savedRuns.RefuseSave();
    return;
  }
  play.savedRuns.RefreshSaveButton();
  MoveTo(Refuge::SaveButton);
  zizov.life.AddTrust(+1, "blocky_saved");
  const std::string gift = L::T("YOU GIVE YOUR SAVE\nFOR ", "TU DONNES TA SAUVEGARDE\nPOUR ");
  play.popups.Popup(gift + zizov.speech.ZizovName(), Tone::Instruction);
}

void Refuges::MoveTo(Refuge where) {
  refuge = where;
  state.blockyDue = false;
  if (state.BlockyCell()) zizov.life.LiftOffBoard().Destroy();
  if (const auto slot = state.BlockySlot()) {
    play.tray.Remove(*slot);
    // Taking him out may have emptied the tray. The new pieces must be there before CheckState
    // judges the position in BlockyDropped.
    if (state.TrayEmpty()) play.tray.DealTray();
  }

  if (where == Refuge::SaveButton) MakeHaven(screens.hud.saveButton, UnderSaveButton);
  if (where == Refuge::Log) MakeHaven(screens.hud.logBox, StartOfLog);
  if (where == Refuge::MenuButton) zizov.menuFigure.MoveIn();
}

void Refuges::MakeHaven(const Node& parent, Vec2 position) {
  haven.Destroy();
  haven = NewImage("Zizov", parent, kit.blockSprite, Red, HavenSize, position);
  const auto tickle = [this](Vec2) {
    if (state.playing) zizov.moods.Tickle(std::nullopt);
  };
  MakePressable(haven, {.up = tickle});
  zizov.faces.Face(haven);
}

}  // namespace korvane
