/*
 * Passes the game's events on to the parts that make up the block, and saves and restores what a
 * story run keeps about him. The parts share `state`, so LoadSlot first brings trust, name and
 * face in line with the chosen slot, and OnNewGame settles guest and trust before it starts the
 * parts. Body finds his block in the tray or on the board.
 */
#include "story/zizov.h"

#include "audio/music.h"
#include "model/blocky.h"
#include "play/play_state.h"
#include "store/guard.h"
#include "store/keys.h"
#include "story/run_extras.h"

namespace korvane {

// The parts receive a reference to an object still being built. They may keep it, but a call
// through it during construction could meet members that do not exist yet.
Zizov::Zizov(const Context& context, BoardPlay& play, Inspection& inspection)
    : StoryContext{context, play, *this}, floor(*this, inspection) {}

bool Zizov::ZizovAwake() const {
  return state.story && state.storyOpen;
}

float Zizov::MusicMood() const {
  // Trust 3 gives 0.6, and 5 or more gives 1. Without an open story or a guest the mood is
  // neutral, whatever trust holds.
  return ZizovAwake() || state.guest ? MoodOf(state.trust) : 0;
}

bool Zizov::BackstageFound() const {
  return guard.Load(BackstageKey(state.slot)) == 1;
}

bool Zizov::StoryEnded() const {
  return guard.Load(EndedKey(state.slot)) == 1;
}

Node Zizov::Body() const {
  const auto slot = state.BlockySlot();
  return slot ? state.tray[*slot]->FirstBlock() : state.BlockyView();
}

std::optional<Vec2> Zizov::ZizovSpot() const {
  const Node body = Body();
  return body ? std::optional(effects.BoardPoint(body)) : std::nullopt;
}

void Zizov::LoadSlot() {
  life.LeaveBoard();
  state.experiment = false;
  state.guest = false;
  state.trust = Blocky::Clamp(guard.Load(TrustKey(state.slot)));
  naming.LoadName();
  faces.LoadFace();
}

void Zizov::OnSlotMenu() {
  LoadSlot();
  menuFigure.MenuZizov();
  guestSwitch.Refresh();
}

void Zizov::OnNewGame() {
  LoadSlot();
  // Has to follow LoadSlot, which resets the guest flag and loads the slot's trust. A guest's full
  // trust then replaces that value in `state`.
  state.guest = !state.story && !state.endless && guestSwitch.GuestOn();
  if (state.guest) state.trust = Blocky::MaxTrust;
  if (state.story) menuFigure.MoveOut();
  life.NewGame();
  moods.NewGame();
  naming.NewGame();
  refuges.NewGame();
  meddling.NewGame();
  faceHunt.NewGame();
  music.Mood(MusicMood());
}

void Zizov::OnFrame() {
  moods.Step();
  refuges.Step();
  naming.Step();
}

void Zizov::OnLevelEnd(bool won) {
  meddling.LevelEnd();
  if (won) life.LevelWon();
}

void Zizov::OnHalt() {
  refuges.Halt();
  menuFigure.Halt();
  effects.Halt();
  visits.Halt();
  moods.Halt();
  armor.Halt();
  floor.Halt();
  debris.Halt();
  state.inspector = {};
  state.winWaits = false;
}

void Zizov::OnLinesCleared(Board::Clear& clear) {
  if (const auto him = state.BlockyCell()) {
    // The sum makes both erasures run, where a logical "or" would skip the second after a hit in
    // the first. Once he is out of `removed`, the next check finds nothing and he survives.
    if (state.armor2 && std::erase(clear.removed, *him) + std::erase(clear.unarmored, *him) > 0) armor.ArmorHit();
    if (std::ranges::count(clear.removed, *him) > 0) life.BlockyDied();
  }
  naming.ShoutName();
}

RunExtras Zizov::Extras() const {
  // The values are matched by position, so they must follow the order of the members in RunExtras.
  return {state.level,        state.timeLeft,     state.colorsDone, state.goalMet,
          state.BlockyCell(), state.BlockySlot(), state.swipesUsed, state.deals};
}

std::string Zizov::StoryExtras() const {
  return Extras().Encode();
}

void Zizov::RestoreStoryExtras(std::string_view text) {
  // Starts from the current values, so that fields which Read does not reach keep what the game
  // has now.
  RunExtras extras = Extras();
  extras.Read(text);
  state.timeLeft = extras.timeLeft;
  state.colorsDone = extras.colorsDone;
  state.goalMet = extras.goalMet;
  state.swipesUsed = extras.swipesUsed;
  state.deals = extras.deals;
  // The saved cell counts only if a block of his color is there. Otherwise the tray slot is tried,
  // where both shape and color must match.
  if (extras.cell && state.board.cells[*extras.cell] == Blocky::Color) {
    state.SetBlockyCell(extras.cell);
  } else if (extras.traySlot) {
    auto& piece = state.tray[*extras.traySlot];
    if (piece && piece->shape == Blocky::Shape && piece->color == Blocky::Color) piece->blocky = true;
  }
  // Comes last, because Body looks at what was just restored: he is still due only if he turned up
  // in neither place.
  state.blockyDue = state.story && !Body() && !state.rules.autoDrop;
}

std::string Zizov::StoryRunFor(int level) const {
  std::string run = guard.LoadText(StoryRunKey(state.slot));
  return RunExtras::SavedAt(run, level) ? run : "";
}

}  // namespace korvane
