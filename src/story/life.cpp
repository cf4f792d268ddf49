/*
 * Runs his life on a slot: being threatened, spared, killed and brought back, and the trust that
 * changes with it. BlockyWatch looks for a threat as a piece is tried over the board, and Released
 * settles whether he was spared. BlockyDied takes him off the board and leaves him due, and
 * BlockyBack later puts him into a free slot of the tray. Trust changes go through AddTrust, which
 * clamps, saves and reports them.
 */
#include "story/life.h"

#include "audio/music.h"
#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "model/blocky.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "store/guard.h"
#include "store/keys.h"
#include "story/stored_count.h"
#include "story/zizov.h"

namespace korvane {
namespace {

// Above this trust a death bewilders him.
constexpr int BewilderedTrust = 7;
// Once the story is open he takes his time to come back.
constexpr double LingerChance = 0.5;

}  // namespace

bool Life::Mortal() const {
  return state.story && state.deaths >= Blocky::Awake;
}

void Life::NewGame() {
  state.deaths = StoredCount(guard.Load(DeathsKey(state.slot)));
  state.blockyDue = state.story && !state.rules.autoDrop;
  watched.reset();
  blockyTalked = false;
  spared = false;
  backFromDeath = false;
}

void Life::LevelWon() {
  if (!Mortal()) return;
  // Waiting in the tray or hiding counts as alive too. A level won without using an optional swipe
  // earns a second point.
  if (state.BlockyCell() || state.BlockySlot() || zizov.refuges.Hiding()) AddTrust(+1, "blocky_alive");
  const bool swipesWereOptional = state.rules.swipe != SwipeRule::None && !state.rules.autoDrop;
  if (swipesWereOptional && state.swipesUsed == 0) AddTrust(+1, "blocky_noswipe");
}

void Life::AddTrust(int change, std::string_view statsEvent) {
  // As a guest he neither gains nor loses trust, and the stored value stays as it was.
  if (state.guest) return;
  state.trust = Blocky::Clamp(state.trust + change);
  guard.SaveInt(TrustKey(state.slot), state.trust);
  music.Mood(zizov.MusicMood());
  stats.Trust(state.trust);
  stats.Event(statsEvent);
}

bool Life::Threatens(const Piece& piece, GridPos origin) const {
  // When the piece is himself, he is judged at the cell where it would land.
  const auto him = piece.blocky ? origin : state.BlockyCell();
  return Mortal() && him && !state.armor2 && Blocky::Kills(state.board, piece.shape, origin, *him, piece.armored);
}

void Life::BlockyWatch(const Piece& piece, GridPos origin, bool fits) {
  // The same origin again is passed over, so bubble and fright are worked out only when the piece
  // has moved to another cell.
  if (!Mortal() || std::exchange(watched, origin) == origin) return;
  if (!fits || !Threatens(piece, origin)) {
    play.bubble.HideUnlessTimed();
    return;
  }
  // Once the story is open he begs only while his trust is neither confident nor spiteful.
  if (!state.storyOpen || (!Confident(state.trust) && !Spiteful(state.trust))) {
    const GridPos him = state.BlockyCell().value_or(origin);
    play.bubble.ShowBubble(L::T("DON'T KILL ME!", "NE ME TUE PAS !"), CellPos(him), Bubble::UntilHidden);
  }
  if (!std::exchange(blockyTalked, true)) TakeFright();
}

void Life::TakeFright() {
  // Reads storyOpen before it is set below, so the fright that opens the story brings no thoughts.
  if (state.storyOpen && Confident(state.trust)) zizov.speech.Speak(ThreatThoughts, Urgency::Important);
  zizov.moods.WakeUp();
  zizov.armor.StealArmor(/*threatened=*/true);
  stats.Event("blocky_talk");
  if (std::exchange(state.storyOpen, true)) return;
  guard.SaveInt(StoryOpenKey(state.slot), 1);
  stats.Event("story_open");
}

void Life::Released(const Piece& piece, std::optional<GridPos> landing) {
  const bool wasAfraid = std::exchange(blockyTalked, false);
  watched.reset();
  // The landing is deadly, so the bubble stays up, and CryOut can show its text once more.
  if (landing && Threatens(piece, *landing)) return;
  play.bubble.HideUnlessTimed();
  // One reward at most until he is placed again or a new game starts, however many pieces threaten
  // him and then land elsewhere.
  if (landing && wasAfraid && state.BlockyCell() && !std::exchange(spared, true)) AddTrust(+1, "blocky_spare");
}

void Life::Placed(GridPos cell) {
  if (Mortal() && Blocky::Safe(state.board, cell)) AddTrust(+1, "blocky_safe");
  spared = false;
  state.SetBlockyCell(cell);
}

void Life::LeaveBoard() {
  Strike(kit, state.BlockyView(), {});
  state.SetBlockyCell(std::nullopt);
  state.armor2 = false;
}

Node Life::LiftOffBoard() {
  // Copied first, because LeaveBoard forgets the cell and his view is still to be taken out by it.
  const GridPos cell = *state.BlockyCell();
  state.board.RemoveBlock(cell);
  LeaveBoard();
  return std::exchange(state.views[cell], {});
}

void Life::BlockyDied() {
  const Vec2 at = CellPos(*state.BlockyCell());
  LeaveBoard();
  state.blockyDue = true;
  guard.SaveInt(DeathsKey(state.slot), ++state.deaths);
  stats.Event("blocky_death");
  // The count has just gone up, so the death that brings it to Awake is the first at which he
  // cries out; blame starts with the next one.
  if (!Mortal()) return;

  backFromDeath = true;
  // Comes before Blame, so that his words go by the trust he had when he was hit.
  CryOut(at);
  if (state.deaths > Blocky::Awake) Blame(at);
}

void Life::CryOut(Vec2 at) {
  sfx.Play(state.sliding ? Sound::Ouch : Sound::Hurt);
  if (state.trust > BewilderedTrust) {
    play.bubble.ShowBubble(L::T("WHY DID YOU DO THAT? IT HURTS.", "POURQUOI TU FAIS ÇA ? J'AI MAL."), at, 2.5f);
  } else if (state.sliding) {
    play.bubble.ShowBubble(L::T(Ouch), at, 1.2f);
  } else if (play.bubble.IsShowing()) {
    play.bubble.ShowBubble(play.bubble.Text(), at, 0.7f);
  }
}

void Life::Blame(Vec2 at) {
  const int accidents = StoredCount(guard.Load(AccidentsKey(state.slot)));
  // Only a slide can be an accident, and only the first Blocky::Accidents of them are free.
  const bool forgiven = state.sliding && accidents < Blocky::Accidents;
  if (forgiven) {
    guard.SaveInt(AccidentsKey(state.slot), accidents + 1);
    stats.Event("blocky_ouch");
  } else {
    AddTrust(-1, state.sliding ? "blocky_slidekill" : "blocky_kill");
  }
  if (state.storyOpen) {
    const std::string cost = forgiven ? "" : L::T(" · -1 TRUST", " · -1 CONFIANCE");
    play.log.Log(zizov.speech.ZizovName() + L::T(" DIED", " EST MORT") + cost);
  }
  // Trust may just have dropped, so this very death can be the one that turns him spiteful.
  if (Spiteful(state.trust)) zizov.speech.Speak(DeathTaunts, Urgency::Important, at);
}

void Life::BlockyBack() {
  // He needs a tray with a piece left and a slot free; otherwise he stays due for a later call.
  if (!state.blockyDue || state.TrayEmpty() || (state.storyOpen && rng.Chance(LingerChance))) return;
  const auto empty = std::ranges::find_if(state.tray, [](const auto& piece) { return !piece; });
  if (empty != state.tray.end()) BlockyToTray(static_cast<int>(empty - state.tray.begin()));
}

void Life::BlockyToTray(int slot) {
  play.tray.ShowPiece({.shape = Blocky::Shape, .color = Blocky::Color, .slot = slot, .blocky = true});
  state.blockyDue = false;
  // Tells a return from death apart from other arrivals, such as the first of a game or the one
  // after a fall.
  if (std::exchange(backFromDeath, false)) BackFromDeath();
}

void Life::BackFromDeath() {
  if (Confident(state.trust)) {
    zizov.speech.Speak(BackThoughts);
  } else if (Spiteful(state.trust)) {
    zizov.speech.Speak(BackTaunts);
  } else {
    zizov.speech.Narrate({" IS BACK.", " EST DE RETOUR."});
  }
}

}  // namespace korvane
