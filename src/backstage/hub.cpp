/*
 * Lets the player free captives one by one on the back face, where each won puzzle frees the one
 * that was touched. Play restores the stored bits, then waits for touches and hands them to
 * PlayFor, while the count of sleepers picks the puzzle and also tells when all are free. When the
 * captives no longer fit the screen, FollowResize builds a new face and furnishes it from the same
 * bits.
 */
#include "backstage/hub.h"

#include "audio/music.h"
#include "backstage/backstage.h"
#include "backstage/face_geometry.h"
#include "engine/engine.h"
#include "play/play_state.h"
#include "puzzle/puzzle_screen.h"
#include "store/guard.h"
#include "store/keys.h"
#include "story/trust.h"
#include "ui/kit.h"

namespace korvane {
namespace {

static_assert(PuzzleData::Count == Captives::Count);

constexpr Phrase Invitation{"TOUCH A PRISONER\nTO START.", "TOUCHE UN PRISONNIER\nPOUR COMMENCER."};
constexpr Phrase Reproach{"THEY ARE HERE BECAUSE OF YOU.\nFIX IT: TOUCH ONE.",
                          "ILS SONT LÀ À CAUSE DE TOI.\nRÉPARE ÇA : TOUCHES-EN UN."};
constexpr Phrase FreedLines[] = {
    {"ONE MORE.", "UN DE PLUS."},
    {"HOLD ON, WE ARE COMING.", "TENEZ BON, ON ARRIVE."},
    {"LOOK, HIS COLOUR COMES BACK.", "REGARDE, SA COULEUR REVIENT."},
    {"KEEP GOING.", "CONTINUE."},
};

}  // namespace

Routine Hub::Play(Node me) {
  freed = guard.Load(FreedKey(state.slot));
  leaving = false;
  Furnish(me.Parent());
  FollowResize(me);
  music.Game();
  music.Mood(MoodOf(state.trust));
  remark = backstage.figures.Say(me, state.trust < 0 ? Reproach : Invitation, HighLift);
  remark.DestroyAfter(4);

  while (!leaving && !AllFree()) {
    const Pointer& pointer = engine.pointer;
    if (const auto touched = pointer.Pressed() ? backstage.captives.ChainedAt(pointer.Position()) : std::nullopt) {
      co_await PlayFor(*touched, me);
    } else {
      co_await NextFrame();
    }
    FollowResize(me);
  }
  remark.Destroy();
  backButton.Destroy();
}

bool Hub::AllFree() const {
  return backstage.captives.Sleepers() == Captives::Count;
}

void Hub::Furnish(const Node& face) {
  for (int captive = 0; captive < Captives::Count; ++captive) {
    // With freed = 5, binary 101, captives 0 and 2 are freed here, without the routine that
    // PlayFor awaits.
    if (freed >> captive & 1) backstage.captives.FreeNow(captive);
  }
  backButton = kit.NewPlainButton(face, L::T("BACK", "RETOUR"), 40, SlotColor, {260, 90});
  MakeButton(backButton.Anchor(TopLeft, {160, -90}), [this] { leaving = true; });
}

void Hub::FollowResize(const Node& me) {
  if (backstage.captives.FitsTheScreen()) return;
  const Node outgrown = me.Parent();
  const Node face = backstage.captives.BuildBack().SetActive(true);
  // The figure must leave the old face before that is destroyed, or it would go with it.
  me.MoveInto(face).SetPosition({face.Size().x / 2, StandingY});
  outgrown.Destroy();
  Furnish(face);
}

Routine Hub::PlayFor(int captive, Node me) {
  remark.Destroy();
  const int puzzle = backstage.captives.Sleepers();
  bool won = false;
  co_await puzzles.PlayPuzzle(puzzle, [&won](bool result) { won = result; });
  if (!won) co_return;

  // The screen may have changed during the puzzle. This comes before the new bit is set, or a
  // rebuilt face would show the captive free before FreeCaptive runs.
  FollowResize(me);
  freed |= 1 << captive;
  // Saved before the scene plays, so that leaving in the middle of it keeps the win.
  guard.SaveInt(FreedKey(state.slot), freed);
  co_await backstage.captives.FreeCaptive(captive);
  if (AllFree()) co_return;
  remark = backstage.figures.Say(me, FreedLines[puzzle % std::size(FreedLines)], HighLift);
  remark.DestroyAfter(3);
}

}  // namespace korvane
