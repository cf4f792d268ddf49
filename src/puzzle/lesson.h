#pragma once

#include <vector>

#include "engine/label.h"
#include "engine/routine.h"
#include "play/context.h"
#include "puzzle/guide.h"
#include "puzzle/marks.h"

namespace korvane {

class Hand;
class OpenPuzzle;
struct SpotWindow;

// Teaches a family the first time that a slot meets it: cards that explain its parts, then a guided solution.
class Lesson : Context {
 public:
  Lesson(const Context& context, OpenPuzzle& open, Hand& hand);

  bool Guided() const { return guided; }
  // Outside a lesson it has no steps, and so allows everything.
  const Guide& GetGuide() const { return guide; }

  // Shows the cards, waits for the player to read them, and starts the guide.
  Routine PuzzleLesson();
  // From the first step.
  void StartGuide();
  // The player has made a move.
  void GuideDone();
  // The puzzle is over. Only a win keeps the lesson from running again.
  void Close(bool won);

 private:
  struct Card;

  Routine ShowCards(std::vector<Card> cards);
  std::vector<Card> Cards() const;
  std::vector<SpotWindow> Cells(CellMask cells) const;
  Rect CellRect(GridPos cell) const;
  void ShowGuide();
  Routine Bob(Node node, Direction direction);
  Routine PlaceLesson(PuzzleStep step);
  void EndGuide();

  OpenPuzzle& open;
  Hand& hand;
  bool guided;
  Guide guide;
  Marks marks;
  Label instruction;
  Node arrow;
  Node spot;
};

}  // namespace korvane
