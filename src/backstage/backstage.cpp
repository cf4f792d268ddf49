/*
 * Runs a visit behind the board, begun by a fallen block in a level, by a resume from the slot
 * menu or by a test button. Each way in opens the stage, brings a figure to the back face and
 * hands it to Visit, which waits for the hub, plays the ending if all are free, clears up and
 * shows the menu. Open and BackstageEnd are a pair: one marks the state busy and wraps the screen,
 * the other undoes both.
 */
#include "backstage/backstage.h"

#include "audio/music.h"
#include "backstage/face_geometry.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "store/guard.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// Where the floor is broken when no level has broken it.
constexpr int DefaultHoleX = 3;
constexpr Color CardColor{0.06f, 0.04f, 0.14f, 0.92f};
constexpr Phrase ClosingWords{"THE END\nTouch to go back to the menu.", "FIN\nTouche pour revenir au menu."};

}  // namespace

// The context is a base, so it is ready before the members that are built from *this.
Backstage::Backstage(const Context& context, BoardPlay& play, Zizov& zizov, PuzzleScreen& puzzles)
    : BackstageContext{context, play, zizov, *this}, hub(*this, puzzles) {}

Routine Backstage::Inspect(Node block) {
  const Node me = discovery.TakeOver(block);
  co_await discovery.Explore(me);
  music.Play("revelation", false);
  Open();
  co_await discovery.Reveal(me);
  co_await Visit(me);
}

void Backstage::Resume() {
  LeaveMenu();
  Open();
  // No turn leads to the back here, so the front is hidden and the back shown by hand.
  faces.Front().SetActive(false);
  const Node back = captives.BuildBack().SetActive(true);
  routines.Start(Visit(figures.Figure(back, {back.Size().x / 2, StandingY})));
}

void Backstage::OnSlotMenu() {
  // The button is made at the first call. Later calls only refresh its caption and whether it
  // shows.
  if (!testCaption) {
    const Button button = kit.NewPlainButton(screens.menu.panel, "", 38, Gunmetal, {420, 90});
    MakeButton(button.Anchor(BottomCenter, {0, 90}), [this] { routines.Start(BackstageTest()); });
    testCaption = button.label;
  }
  testCaption.SetText(L::T("BACKSTAGE (TEST)", "ENVERS (TEST)"));
  testCaption.Parent().SetActive(guard.Load(DevKey(state.slot)) == 1);
}

Routine Backstage::BackstageTest() {
  LeaveMenu();
  zizov.floor.MakeHole();
  music.Play("revelation", false);
  Open();
  const Node me = figures.Figure(faces.Front(), {});
  co_await discovery.DropIn(me);
  co_await discovery.Reveal(me);
  co_await Visit(me);
}

// Whatever was played last, the front shows this slot's story.
void Backstage::LeaveMenu() {
  state.endless = false;
  state.story = true;
  play.SetUp();
  state.blockyDue = false;
  state.board.holeX = DefaultHoleX;
  play.levelClock.Show();
  play.savedRuns.RefreshSaveButton();
  play.hud.SetHint("");
  play.hud.RefreshHud();
}

void Backstage::Open() {
  state.playing = false;
  state.busy = true;
  play.input.Cancel();
  play.bubble.Hide();
  engine.scene.HoldCanvas(true);
  faces.WrapScreen();
}

Routine Backstage::Visit(Node me) {
  // The scenes are laid out once, but the hub and its puzzles, where the player stays, follow the window.
  engine.scene.HoldCanvas(false);
  co_await hub.Play(me);
  if (hub.AllFree()) co_await TheEnd(me);
  me.Destroy();
  BackstageEnd();
  navigation.ShowMenu();
}

Routine Backstage::TheEnd(Node me) {
  engine.scene.HoldCanvas(true);
  // Its first frame may be late, which the finale's first cannot.
  engine.graphics.Prepare3D();
  routines.Start(finale.Prepare());
  co_await endScene.Play(me);
  co_await finale.Tilt(me);
  // Stored before the card, which waits for a touch without limit.
  guard.SaveInt(EndedKey(state.slot), 1);

  const Node card = kit.NewPanel(ZizovFx, screens.root, CardColor, {900, 300});
  NewText("Text", card, 50, Gold).WrapIn({820, 260}).SetText(L::T(ClosingWords));
  // For this second touches do not count, so one left over from the scene cannot dismiss the card.
  co_await Wait(1);
  co_await Until([this] { return engine.pointer.Pressed(); });
}

void Backstage::BackstageEnd() {
  finale.EndRig();
  captives.Clear();
  faces.Unwrap();
  engine.scene.HoldCanvas(false);
  state.busy = false;
}

}  // namespace korvane
