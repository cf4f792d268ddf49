/*
 * Holds the player to a given solution, one step at a time. The span `steps` is a window on the
 * caller's list: its front is the next move, advancing drops that move, and an empty window means
 * the guide is finished. The Refuses methods compare an attempt with the front and return the
 * words to show, or nullopt to let it through, as they do for everything once the guide is
 * finished.
 */
#include "puzzle/guide.h"

#include <algorithm>

namespace korvane {

// Finished() is asked before Next(), because an empty span has no front to read.
Guide::Guide(int index, std::span<const PuzzleStep> solution) : index(index), steps(solution) {
  // Swiping was taught already, so once the stop is built the player finishes alone.
  if (index == StopsLesson && !Finished() && Next().IsPlacement()) steps = steps.first(1);
}

Phrase Guide::Instruction() const {
  if (Next().IsPlacement()) {
    return {"Drag your piece into the gold outline: it stays bolted there and stops the nut.",
            "Glisse ta pièce dans le contour jaune : elle reste vissée là et arrêtera l'écrou."};
  }
  // Placements are dealt with above, so a step that is no swipee here is a screw, and all that
  // follows is about swipes.
  if (!Next().IsSwipe()) {
    return {"Tap the screw in the gold ring: your screwdriver takes it out (1 turn).",
            "Touche la vis cerclée de jaune : ton tournevis l'enlève (1 tour)."};
  }
  // Counts the steps still left, so this text takes the place of the lesson texts below once a
  // single swipe remains.
  if (std::ranges::count_if(steps, &PuzzleStep::IsSwipe) == 1) {
    return {"Last swipe: the nut stops on the bolt and screws in!",
            "Dernier swipe : l'écrou s'arrête sur le boulon et s'y visse !"};
  }
  if (index == WeldedLesson) {
    return {"Swipe the way of the arrow. Welded plates slide all together, or not at all.",
            "Swipe dans le sens de la flèche. Les plaques soudées glissent toutes ensemble, ou pas du tout."};
  }
  if (index == SlideLesson) {
    return {"Swipe the way of the arrow: all that is loose slides to the end, screws never move.",
            "Swipe dans le sens de la flèche : tout ce qui est libre glisse jusqu'au bout, les vis ne bougent jamais."};
  }
  return {"Swipe the way of the arrow.", "Swipe dans le sens de la flèche."};
}

std::optional<Phrase> Guide::RefusesPiece(int piece) const {
  // Only the piece's number is compared; where it is put down is not judged here.
  if (Finished() || (Next().IsPlacement() && Next().piece == piece)) return std::nullopt;
  return Next().IsSwipe() ? Phrase{"SWIPE FIRST", "SWIPE D'ABORD"} : Phrase{"NOT NOW", "PAS MAINTENANT"};
}

// Allows accepts everything once the guide is finished, so the lines after it have a step to read.
std::optional<Phrase> Guide::RefusesSwipe(Direction direction) const {
  if (Allows(PuzzleStep::Swipe(direction))) return std::nullopt;
  if (Next().IsSwipe()) return Phrase{"FOLLOW THE ARROW", "SUIS LA FLÈCHE"};
  if (Next().IsPlacement()) return Phrase{"PLACE THE PIECE FIRST", "POSE D'ABORD LA PIÈCE"};
  return Phrase{"TAP THE SCREW FIRST", "ENLÈVE D'ABORD LA VIS"};
}

std::optional<Phrase> Guide::RefusesScrew(GridPos cell) const {
  // Another screw, a swipe or a placement being due all lead to the same words.
  if (Allows(PuzzleStep::Unscrew(cell))) return std::nullopt;
  return Phrase{"NOT THIS ONE NOW", "PAS CELLE-CI MAINTENANT"};
}

}  // namespace korvane
