/*
 * Runs one puzzle from its fade-in to its fade-out. Run sets up a new state, starts the hints or
 * the lesson, and hands over to TakeMoves, which deals with the buttons' requests and then plays
 * at most one step per round. Since each step is awaited to the end of its animation, restarts and
 * hints replace the puzzle only between moves. The outcome then goes to the lesson and to the
 * count of failures.
 */
#include "puzzle/open_puzzle.h"

#include "audio/sfx.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "puzzle/puzzle_data.h"
#include "puzzle/solver.h"

namespace korvane {
namespace {

constexpr float FadeSeconds = 0.25f;

}  // namespace

// Hints, lesson and input receive this object while it is still being built. The constructors of
// the first two already read the index and the layout, so those members must stay declared before
// them.
OpenPuzzle::OpenPuzzle(const Context& context, Hand& hand, int index, PuzzleRecord& record)
    : Context(context),
      index(index),
      def(PuzzleData::All[index]),
      record(record),
      puzzle(def),
      layout(BuildPuzzleScreen(kit, engine.scene.Root(), index, def)),
      plate(context, layout, puzzle),
      tray(kit, layout.root, def.pieces),
      hints(context, *this),
      lesson(context, *this, hand),
      input(engine.pointer, *this),
      beside(engine.scheduler) {
  kit.OnClick(layout.back, [this] { leaving = true; });
  kit.OnClick(layout.restart, [this] { restartAsked = true; });
  kit.OnClick(layout.hint, [this] { hintAsked = true; });
}

OpenPuzzle::~OpenPuzzle() {
  layout.root.Destroy();
}

Routine OpenPuzzle::Run() {
  NewPuzzleState();
  co_await Tween(FadeSeconds, [this](float t) { layout.root.SetOpacity(t).SetScale(Lerp(0.94f, 1, t)); });
  beside.Start(hints.HintButtonLoop());
  // The back button already works during the fade-in, so the lesson starts only if it has not been
  // pressed.
  if (!lesson.Guided()) {
    hints.Show();
  } else if (!leaving) {
    co_await lesson.PuzzleLesson();
  }

  co_await TakeMoves();

  lesson.Close(puzzle.Won());
  if (puzzle.Won()) {
    co_await Celebrate();
  } else if (puzzle.Moved()) {
    hints.Failed();
  }
  co_await Tween(FadeSeconds, [this](float t) { layout.root.SetOpacity(1 - t); });
}

const std::vector<PuzzleStep>& OpenPuzzle::Solution() const {
  // Searched for at most once per record. The optional tells a puzzle not solved yet from one
  // whose solution has no steps.
  if (!record.solution) record.solution = Solve(def).first;
  return *record.solution;
}

Routine OpenPuzzle::TakeMoves() {
  while (!puzzle.Won() && !leaving) {
    // Waiting first also keeps the touch that dismissed a lesson's last card from counting as a move.
    co_await NextFrame();
    // Reading and clearing in one go answers a request once, and several presses during an
    // animation count as one.
    if (std::exchange(restartAsked, false)) Restart();
    if (std::exchange(hintAsked, false)) GiveHint();
    if (const auto step = input.Poll()) co_await Play(*step);
  }
}

Routine OpenPuzzle::Play(PuzzleStep step) {
  // Leaves the tray before the plate draws it, so the piece is not seen twice.
  if (step.IsPlacement()) tray.Remove(step.piece);
  co_await plate.Play(step);
  hints.DrawMarks();
  lesson.GuideDone();
}

void OpenPuzzle::Restart() {
  // Has to be asked before the new state forgets the moves.
  if (puzzle.Moved()) hints.Failed();
  NewPuzzleState();
  if (lesson.Guided()) {
    lesson.StartGuide();
  } else {
    hints.Show();
  }
}

// A hint counts its steps from the start, so the puzzle goes back there. That is no failure.
void OpenPuzzle::GiveHint() {
  NewPuzzleState();
  hints.RevealHint();
}

void OpenPuzzle::NewPuzzleState() {
  // Assigned in place, so that the views which refer to this puzzle stay valid. It comes before
  // the redraw, which reads it, and the input is cancelled before the tray destroys the views that
  // a drag may be holding.
  puzzle = Puzzle(def);
  input.Cancel();
  tray.Refill();
  plate.Redraw();
}

Routine OpenPuzzle::Celebrate() {
  sfx.Play(Sound::Win);
  const Node banner = NewText("Free", layout.root, 130, Gold, {0, BoardY}).SetText(L::T("FREED!", "LIBÉRÉ !"));
  banner.SetOutline(InkOutline);
  co_await Tween(0.35f,
                 [=](float t) { banner.SetScale(0.5f + 0.5f * std::sin(t * Pi / 2) + 0.15f * std::sin(t * Pi)); });
  co_await Wait(1.1f);
}

}  // namespace korvane
