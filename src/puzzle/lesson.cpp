/*
 * Runs a puzzle's lesson: cards that light up parts of a darkened screen, then a guide that points
 * out one step of the solution at a time. The constructor decides from a saved bit mask whether
 * there is a lesson at all. PuzzleLesson shows the cards and starts the guide; after that, each
 * move must be reported to GuideDone, which advances and replaces the sign. The flag `guided` is
 * shared by all of it, and dropping it in Close also ends the pointing hand.
 */
#include "puzzle/lesson.h"

#include "audio/sfx.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "play/hand.h"
#include "play/play_state.h"
#include "puzzle/open_puzzle.h"
#include "store/guard.h"
#include "store/keys.h"
#include "ui/spotlight.h"

namespace korvane {

// The windows are the parts left lit while the text is read. It is defined here, where SpotWindow
// is a complete type.
struct Lesson::Card {
  std::vector<SpotWindow> windows;
  Phrase text;
};

namespace {

constexpr float Darkness = 0.85f;
// A card cannot be dismissed before it could be read.
constexpr float ReadingSeconds = 1.5f;

Label NewLessonText(std::string name, const Node& parent, Vec2 at) {
  return NewText(std::move(name), parent, 50, Gold, at).WrapIn({1000, 240});
}

}  // namespace

// Each slot's save has one bit per puzzle index, set once the lesson is done: index 2 is tested
// with 1 << 2 = 4. The shift binds tighter than the & and the |, here and in Close.
Lesson::Lesson(const Context& context, OpenPuzzle& open, Hand& hand)
    : Context(context),
      open(open),
      hand(hand),
      guided(IsLesson(open.index) && (guard.Load(LessonKey(state.slot)) & 1 << open.index) == 0),
      guide(open.index, {}),
      marks(kit, open.layout) {}

Routine Lesson::PuzzleLesson() {
  // The instruction takes the place of the rule, which stays hidden until EndGuide brings it back.
  open.layout.rule.SetActive(false);
  co_await ShowCards(Cards());
  instruction = NewLessonText("Guide", open.layout.root, RulePosition);
  StartGuide();
  if (guide.IsSinglePlacement()) open.beside.Start(PlaceLesson(guide.Next()));
}

// Taken by value, so that the routine owns the cards through all its waits.
Routine Lesson::ShowCards(std::vector<Card> cards) {
  if (cards.empty()) co_return;
  const Node overlay = open.layout.root.NewChild("Lesson").Stretch();
  const Label text = NewLessonText("Text", overlay, {0, -604});
  const Label tap = NewText("Tap", overlay, 36, White.WithAlpha(0.6f));
  tap.SetText(L::T("TOUCH TO GO ON", "TOUCHE POUR CONTINUER")).Anchor(BottomCenter, {0, 70});
  for (const Card& card : cards) {
    // The spotlight is drawn after the labels were made, so both are brought in front of it again
    // for each card.
    Spotlight(overlay, Darkness, card.windows);
    text.SetText(L::T(card.text)).BringToFront();
    tap.BringToFront();
    sfx.Play(Sound::Click);
    co_await Wait(ReadingSeconds);
    co_await Until([this] { return engine.pointer.Pressed(); });
  }
  overlay.Destroy();
}

// The windows are read from the puzzle as it stands, so this must run before the first move. An
// index without cards gives an empty list, on which ShowCards ends at once.
std::vector<Lesson::Card> Lesson::Cards() const {
  using enum Puzzle::Kind;
  const Puzzle& puzzle = open.puzzle;
  const Rect plate = RectOf(open.layout.board, 12);
  const Rect counters = AroundText(open.layout.info, 14);
  switch (open.index) {
    case SlideLesson:
      return {
          {Cells(puzzle.Cells(Nut)),
           {"This brass nut holds a prisoner's chain.", "Cet écrou en laiton retient la chaîne d'un prisonnier."}},
          {Cells(puzzle.Bolts()),
           {"This is a bolt. A nut that stops right on it screws in, and the chain falls.",
            "Ceci est un boulon. Un écrou qui s'arrête pile dessus s'y visse, et la chaîne tombe."}},
          {Cells(puzzle.Cells(Screw) | puzzle.Cells(Fixed)),
           {"Screws and walls never move: what slides stops against them.",
            "Les vis et les murs ne bougent jamais : ce qui glisse s'arrête contre eux."}},
          {{plate, counters},
           {"Swipe: all that is loose slides to the end. Screw every nut on a bolt with the swipes given.",
            "Swipe : tout ce qui est libre glisse jusqu'au bout. Visse chaque écrou sur un boulon avec les swipes "
            "donnés."}},
      };
    case ScrewsLesson:
      return {
          {Cells(puzzle.Cells(Screw)),
           {"These screws block the way. Tap one: your screwdriver takes it out.",
            "Ces vis bloquent le passage. Touches-en une : ton tournevis l'enlève."}},
          {{counters},
           {"Your screwdriver has few turns: watch the counter and choose well which screw to take out.",
            "Ton tournevis a peu de tours : regarde le compteur et choisis bien quelle vis enlever."}},
      };
    case WeldedLesson:
      return {
          {Cells(puzzle.Cells(Weld)),
           {"These plates are welded: they slide all together, or not at all.",
            "Ces plaques sont soudées : elles glissent toutes ensemble, ou pas du tout."}},
          {{plate},
           {"A full row or column takes away everything in it, except the nuts.",
            "Une ligne ou une colonne pleine emporte tout ce qu'elle contient, sauf les écrous."}},
      };
    default:
      return {};
  }
}

std::vector<SpotWindow> Lesson::Cells(CellMask cells) const {
  std::vector<SpotWindow> windows;
  for (GridPos cell : CellsOf(cells)) windows.emplace_back(CellRect(cell));
  return windows;
}

Rect Lesson::CellRect(GridPos cell) const {
  // PCell counts from the centre of the board, so the board's own centre is added.
  return Rect::Centered(RectOf(open.layout.board, 0).Center() + PCell(cell), Vec2(Cell));
}

void Lesson::StartGuide() {
  guide = Guide(open.index, open.Solution());
  ShowGuide();
}

void Lesson::GuideDone() {
  // Covers moves made after the last step, so that EndGuide is not run a second time.
  if (guide.Finished()) return;
  // One move advances the guide by one step, and the two are not compared here, so moves other
  // than the guide's next step have to be held back before this point.
  guide.Advance();
  ShowGuide();
  // After a winning last step nothing needs restoring: Run closes the lesson itself and the screen
  // goes. Otherwise the player plays on without the guide.
  if (guide.Finished() && !open.puzzle.Won()) EndGuide();
}

void Lesson::ShowGuide() {
  arrow.Destroy();
  marks.Clear();
  instruction.SetText(guide.Finished() ? "" : L::T(guide.Instruction()));
  // Must come before Next(), since a finished guide has no step left to show.
  if (guide.Finished()) return;
  const PuzzleStep step = guide.Next();
  if (step.IsSwipe()) {
    arrow = open.layout.root.NewChild("GuideArrow");
    BigArrow(arrow, step.direction);
    open.beside.Start(Bob(arrow, step.direction));
  } else {
    marks.DrawMark(open.puzzle, step);
  }
}

Routine Lesson::Bob(Node node, Direction direction) {
  float time = 0;
  co_await EveryFrame(node, [&](float delta) {
    time += delta;
    // The absolute value keeps the arrow from swinging backwards: it goes up to 40 forward from
    // the centre of the board and returns, about once a second.
    const float nudge = 40 * std::abs(std::sin(3 * time));
    node.SetPosition(open.layout.board.Position() + Vec2(direction.dx, direction.dy) * nudge);
  });
}

Routine Lesson::PlaceLesson(PuzzleStep step) {
  const Shape& shape = open.def.pieces[step.piece];
  // A piece 2 wide and 3 high at cell (1, 2) has its far corner at (2, 4), and the target spans
  // the two cells' rects.
  const GridPos farCorner = step.cell + GridPos{Width(shape) - 1, Height(shape) - 1};
  const Rect target{CellRect(step.cell).min, CellRect(farCorner).max};
  spot = open.layout.root.NewChild("PlaceLesson").Stretch();
  Spotlight(spot, Darkness, {{Around(open.tray.View(step.piece), 24), BottomCenter}, target.Grown(16)});
  instruction.BringToFront();
  open.layout.info.BringToFront();  // where a wrong move is answered

  // The lambdas refer to this routine's own step and target, which live as long as the awaited
  // loop. The loop is done when Close drops `guided`, and holds while the player is dragging or
  // once the piece is used.
  co_await hand.HandLoop({
      .from = [&] { return open.tray.View(step.piece).WorldPosition(); },
      .to = [&] { return engine.scene.Root().ToWorld(target.Center()); },
      .done = [&] { return !guided; },
      .hold = [&] { return open.input.Holding() || open.puzzle.Used(step.piece); },
  });
}

void Lesson::EndGuide() {
  // Following the guide to its end counts as having learnt the lesson, even though the puzzle is
  // not won yet. It also drops `guided`, so the later Close from Run saves nothing more.
  Close(true);
  spot.Destroy();
  instruction.Destroy();
  open.layout.rule.SetActive(true);
}

void Lesson::Close(bool won) {
  // The bit is added to those already stored: 4 with index 0 becomes 4 | 1 = 5, and the other
  // lessons stay done. This has to read `guided` before the next line clears it.
  if (guided && won) guard.SaveInt(LessonKey(state.slot), guard.Load(LessonKey(state.slot)) | 1 << open.index);
  guided = false;
  arrow.Destroy();
}

}  // namespace korvane
