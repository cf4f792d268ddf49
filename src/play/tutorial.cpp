/*
 * Leads the player through a scripted placement, a swipe and two more placements. Run fills the
 * tray with fixed shapes and awaits one step after another. A placing or swiping step sets
 * state.tuto, raises its hint over a spotlight through Explain and loops the hand until the state
 * shows that the player has acted; TurnOver then waits for the turn to finish. Halt takes down the
 * spotlight, outline and hint and turns the tutorial off.
 */
#include "play/tutorial.h"

#include <algorithm>

#include "audio/sfx.h"
#include "base/layout.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "play/deal.h"
#include "services/stats.h"
#include "store/guard.h"
#include "ui/dashed_outline.h"
#include "ui/screens.h"
#include "ui/spotlight.h"

namespace korvane {
namespace {

// After the square has slid to the left, the other two fill the bottom line.
const std::array<Shape, TraySlots> TutoShapes{
    Square3,
    Shape{{0, 0}, {1, 0}, {2, 0}, {1, 1}},
    Shape{{0, 0}, {1, 0}, {0, 1}},
};
// The square lands on columns 3 to 5 and slides to 0 to 2. The second piece then fills 3 to 5 of
// the bottom row and the third fills 6 and 7.
constexpr GridPos TutoTargets[] = {{3, 0}, {3, 0}, {6, 0}};
constexpr int TutoColors[] = {5, 2, 6};

constexpr Phrase DragHint{"Drag this piece into the outline", "Glisse cette pièce dans le contour"};
constexpr Phrase SwipeHint{"Swipe the grid: every block slides", "Swipe la grille : tous les blocs glissent"};
constexpr Phrase NoSwipeHint{"No swipe left! Fill a line to win one back",
                             "Plus de swipe ! Remplis une ligne pour en gagner un"};
constexpr Phrase FillHint{"Fill the bottom line: this piece first", "Remplis la ligne du bas : d'abord cette pièce"};
constexpr Phrase FinishHint{"And this one: the line is full!", "Et celle-ci : la ligne est complète !"};
constexpr Phrase EarnedHint{"A full line = one more swipe!", "Une ligne complète = un swipe de plus !"};

constexpr float Darkness = 0.85f;
constexpr float BlinkSeconds = 3;
constexpr float SwipeReach = 290;
constexpr float HintTop = BoardY + BoardSize / 2 - 348;
// Above the arrow that crosses the board with the hand.
constexpr float SwipeHintTop = HintTop + 2 * Cell;
constexpr Color HintColor = White.WithAlpha(0.6f);

// Where the board lies at rest: it is still swinging from the last move when a step begins.
Rect BoardWindow() {
  return Rect::Centered({0, BoardY}, Vec2(BoardSize)).Grown(20);
}

// A tinted spot with a dashed border, where a shape is to land.
Node TutoOutline(const Node& board, const Shape& shape, GridPos origin) {
  Node outline = board.NewChild("TutoOutline").Anchor(BottomLeft, {0, 0});
  for (const GridPos cell : shape) {
    NewRect("Outline", outline, Green.WithAlpha(0.18f), Vec2(Cell), CellPos(origin + cell));
  }
  DashedOutline("Outline", outline, ShapeMask(shape).At(origin), Green, CellPos);
  return outline;
}

}  // namespace

// Run writes the key only at its very end, so a tutorial left halfway is due again.
bool Tutorial::IsDue() const {
  return state.level == 1 && guard.Load(TutoKey(state.slot)) == 0;
}

Routine Tutorial::Run() {
  stats.Event("tuto_start");
  for (int slot = 0; slot < TraySlots; ++slot) {
    play.tray.ShowPiece({.shape = TutoShapes[slot], .color = TutoColors[slot], .slot = slot});
  }
  co_await TutoPlace(0, DragHint, false);
  stats.Event("tuto_swipe");
  co_await TeachSwipe();
  stats.Event("tuto_zero");
  co_await PointAtSwipes(NoSwipeHint, Sound::Fail, Red);
  co_await TutoPlace(1, FillHint, true);
  co_await TutoPlace(2, FinishHint, true);
  stats.Event("tuto_line");
  co_await PointAtSwipes(EarnedHint, Sound::Bonus, Gold);

  Halt();
  stats.Event("tuto_done");
  guard.SaveInt(TutoKey(state.slot), 1);
  play.popups.Popup(L::T("YOUR TURN!", "À TOI DE JOUER !"), Tone::Instruction);
}

// Works at whichever step the tutorial stands, since LowerHint does nothing when no hint is
// raised.
void Tutorial::Halt() {
  state.tuto = TutorialStep::Off;
  state.tutoTarget.reset();
  tutoSpot.Destroy();
  tutoOutline.Destroy();
  LowerHint();
}

Routine Tutorial::TutoPlace(int slot, Phrase hint, bool showSwipes) {
  // The slot is read on the next line, which needs a piece in it.
  if (!state.tray[slot]) co_return;
  // A handle of its own, because placing empties the tray slot. Once Tray::Remove has destroyed
  // the view, the handle tests false and the hand stops.
  const Node piece = state.tray[slot]->rt;
  const Shape& shape = TutoShapes[slot];
  const GridPos target = TutoTargets[slot];
  state.tuto = TutorialStep::Place;
  state.tutoSlot = slot;
  state.tutoTarget = target;
  tutoOutline = TutoOutline(screens.board, shape, target);

  Rect board = BoardWindow();
  // Stretches the lit window down to the swipe count, so that it is not darkened; min leaves the
  // window as it is if it already reaches that far.
  if (showSwipes) board.min.y = std::min(board.min.y, AroundText(screens.hud.tiltText, 0).min.y);
  Explain(hint, {{Around(piece, 30), BottomCenter}, board});

  // The target names the place of the shape's cell (0,0), but the hand carries the piece by its
  // centre. For the square at (3,0) the spot is the middle of cell (4,1).
  const Vec2 spot = CellPos(target) - BlockOffset(shape, {0, 0});
  // The lambdas refer to locals of this coroutine, which stay alive while it awaits the loop.
  co_await play.hand.HandLoop({.from = [&] { return piece.WorldPosition(); },
                               .to = [&] { return screens.board.ToWorld(spot); },
                               .done = [&] { return !piece; }});
  tutoOutline.Destroy();
  state.tutoTarget.reset();
  co_await TurnOver();
}

Routine Tutorial::TeachSwipe() {
  state.tuto = TutorialStep::Swipe;
  Explain(SwipeHint, {BoardWindow()});
  const Vec2 middle(BoardSize / 2);
  // With Left as the taught swipe, the hand runs from 290 right of the middle to 290 left of it.
  const Vec2 reach = Vec2(TaughtSwipe.dx, TaughtSwipe.dy) * SwipeReach;
  // TiltRoutine takes the tilt as the swipe begins, so the hand goes away at once and TurnOver
  // waits out the slide. The step needs a tilt in hand to end.
  const int inHand = state.tilts;
  co_await play.hand.HandLoop({.from = [&] { return screens.board.ToWorld(middle - reach); },
                               .to = [&] { return screens.board.ToWorld(middle + reach); },
                               .done = [&] { return state.tilts < inHand; },
                               .arrow = TaughtSwipe});
  co_await TurnOver();
}

Routine Tutorial::PointAtSwipes(Phrase hint, Sound sound, Color blink) {
  Explain(hint, {AroundText(screens.hud.tiltText, 16)});
  sfx.Play(sound);
  // Asks nothing of the player and ends after the blinking. The step before it has left state.tuto
  // at Message.
  co_await BlinkFrames(tutoSpot, Green, blink, BlinkSeconds);
}

// Takes no gesture from now until the next step asks for one.
Routine Tutorial::TurnOver() {
  state.tuto = TutorialStep::Message;
  // Turns::FinishTurn clears busy after the last slide and clear, so the next step is explained on
  // a board at rest.
  co_await Until([&] { return !state.busy; });
}

void Tutorial::Explain(const Phrase& hint, const std::vector<SpotWindow>& windows) {
  if (!tutoSpot) tutoSpot = screens.root.NewChild("TutoSpot").Stretch();
  // The spotlight comes to the front first and the label after it; the other way round the
  // darkness would cover the hint.
  Spotlight(tutoSpot.BringToFront(), Darkness, windows);

  const Label& label = screens.hud.hintText;
  label.SetText(L::T(hint));
  // Only the first raise notes the place. Later hints find the label already in front, and that
  // index would be the wrong one to restore.
  if (!hintIndex) hintIndex = label.SiblingIndex();
  const float top = state.tuto == TutorialStep::Swipe ? SwipeHintTop : HintTop;
  // Half the height is taken off because the position is the label's middle, so a longer hint
  // keeps its top edge and grows downwards.
  label.SetPosition({0, top - label.PreferredHeight() / 2}).BringToFront().SetColor(Gold);
}

void Tutorial::LowerHint() {
  if (!hintIndex) return;
  screens.hud.hintText.SetSiblingIndex(*hintIndex).SetColor(HintColor);
  hintIndex.reset();
  play.hud.PlaceLog();
}

}  // namespace korvane
