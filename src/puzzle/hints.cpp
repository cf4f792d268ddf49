/*
 * Counts the attempts that were given up, offers a hint button once there are enough of them, and
 * shows the revealed part of the solution for a few seconds. The count and the hint level live in
 * the puzzle's record. A press reaches RevealHint and then Show, which replaces the running
 * HintArrows routine; that one builds the arrows, draws the marks, waits, and fades both. While
 * the arrows exist, DrawMarks can be called after a move to bring the marks up to date.
 */
#include "puzzle/hints.h"

#include "audio/sfx.h"
#include "engine/tween.h"
#include "puzzle/open_puzzle.h"

namespace korvane {
namespace {

constexpr int FailsForHint = 3;
constexpr float HoldSeconds = 5;

constexpr int ArrowsPerRow = 4;
constexpr Vec2 ArrowSpacing{3.4f * Cell, 2.6f * Cell};
constexpr float NumberDistance = 95;

// One or two arrows keep their full size, three get 2/3, and four or more get 1/2, because a row
// never holds more than four.
float ArrowScale(int count) {
  return std::min(1.0f, 2.0f / std::min(count, ArrowsPerRow));
}

// In centred rows, to be read like a text.
Vec2 ArrowPosition(int index, int count) {
  const int row = index / ArrowsPerRow;
  const int rows = (count + ArrowsPerRow - 1) / ArrowsPerRow;
  const int inRow = std::min(count - row * ArrowsPerRow, ArrowsPerRow);
  // With 6 arrows, index 5 is in row 1, which holds 2: x = 1 - 0.5 = 0.5 and y = 0.5 - 1 = -0.5,
  // both in spacings before scaling.
  const Vec2 place(index % ArrowsPerRow - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row);
  return place * ArrowSpacing * ArrowScale(count);
}

// It pops up, and then beckons until it is first pressed.
float ButtonScale(float secondsShown, bool pressed) {
  const float pop = std::min(secondsShown / 0.3f, 1.0f);
  if (pop >= 1 && !pressed) return 1 + 0.08f * std::sin(6 * secondsShown);
  // The second term makes it overshoot, to about 1.07 at pop 0.75, and is gone at pop 1, so the
  // scale settles at 1.
  return std::sin(pop * Pi / 2) + 0.2f * std::sin(pop * Pi);
}

}  // namespace

Hints::Hints(const Context& context, OpenPuzzle& open) : Context(context), open(open), marks(kit, open.layout) {}

void Hints::Failed() {
  // Equality plays the sound for the third failure alone, while the button tests with >= and so
  // stays.
  if (++open.record.fails == FailsForHint) sfx.Play(Sound::Bonus);
}

Routine Hints::HintButtonLoop() {
  const Button button = open.layout.hint;
  float secondsShown = 0;
  co_await EveryFrame(button, [&](float delta) {
    button.SetActive(open.record.fails >= FailsForHint && !open.lesson.Guided());
    secondsShown = button.IsActive() ? secondsShown + delta : 0;
    const int level = open.record.hintLevel;
    // The level is tested first, so that the solution is not asked for, and perhaps searched for,
    // before a hint has been taken.
    const bool allRevealed = level > 0 && level >= std::ssize(open.Solution());
    button.label.SetText(allRevealed ? L::T("AGAIN", "REVOIR") : L::T("HINT", "INDICE"));
    button.SetScale(ButtonScale(secondsShown, level > 0));
  });
}

void Hints::RevealHint() {
  if (open.record.hintLevel < std::ssize(open.Solution())) ++open.record.hintLevel;
  Show();
}

void Hints::Show() {
  // The old routine has to stop first, or its fade would go on to destroy the new arrows.
  showing.Stop();
  arrows.Destroy();
  if (open.record.hintLevel > 0) showing = open.beside.Start(HintArrows());
}

void Hints::DrawMarks() const {
  marks.Clear();
  if (!arrows) return;
  for (int i = 0; i < open.record.hintLevel; ++i) marks.DrawMark(open.puzzle, open.Solution()[i], i + 1);
}

Routine Hints::HintArrows() {
  const int count = BuildArrows();
  marks.SetOpacity(1);
  DrawMarks();
  co_await Tween(0.3f, [this](float t) { arrows.SetOpacity(t).SetScale(Lerp(0.85f, 1, t)); });

  // Counts the swipes made, whatever their direction: with 5 allowed and 3 left, a hint of 2
  // arrows is followed. Without arrows this would hold at once, so such a hint runs its full time.
  const auto followed = [&] { return count > 0 && open.def.swipes - open.puzzle.SwipesLeft() >= count; };
  for (float held = 0; held < HoldSeconds && !followed() && !open.Leaving();) held += co_await NextFrame();

  co_await Tween(0.6f, [this](float t) {
    arrows.SetOpacity(1 - t);
    marks.SetOpacity(1 - t);
  });
  arrows.Destroy();
  marks.Clear();
}

int Hints::BuildArrows() {
  arrows = open.layout.root.NewChild("HintArrows").SetPosition(open.layout.board.Position());
  const std::vector<PuzzleStep>& steps = open.Solution();
  const int revealed = open.record.hintLevel;
  // Needs a hint level no greater than the number of steps, which RevealHint keeps to.
  const int count =
      static_cast<int>(std::count_if(steps.begin(), steps.begin() + revealed, std::mem_fn(&PuzzleStep::IsSwipe)));
  for (int i = 0, built = 0; i < revealed; ++i) {
    if (!steps[i].IsSwipe()) continue;
    // Places are counted in arrows but labels in steps: for swipe, piece, swipe, the arrows stand
    // in places 0 and 1 and read 1 and 3.
    const Node arrow = arrows.NewChild("Arrow").SetScale(ArrowScale(count)).SetPosition(ArrowPosition(built++, count));
    BigArrow(arrow, steps[i].direction);
    const Vec2 beside = steps[i].direction.dx != 0 ? Vec2(0, NumberDistance) : Vec2(-NumberDistance, 0);
    NewText("Num", arrow, 70, White, beside).SetText(std::to_string(i + 1)).SetOutline(InkOutline);
  }
  return count;
}

}  // namespace korvane
