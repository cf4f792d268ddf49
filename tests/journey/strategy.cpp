/*
 * Picks a bot's next move by a beam search over copies of the board. Choose answers the experiment
 * and the tutorial by itself and hands ordinary play to a Planner. The Planner extends the
 * outcomes it has kept by the placements and swipes open to them, scores the results and carries
 * the best few to the next depth. Just the first move of the best line is returned, and since
 * pieces yet to be dealt are not modelled, the choice has to be made afresh after each turn.
 */
#include "strategy.h"

#include <algorithm>

#include "model/cell_mask.h"

namespace korvane {
namespace {

constexpr std::size_t BeamWidth = 6;

// Where a few moves lead.
struct Outcome {
  Board board;
  // Empty while he is not on the board, and again once a clear has removed him.
  std::optional<GridPos> him;
  std::vector<int> colorsDone;
  int tilts = 0;
  // One bit for each tray slot still to be placed: slots 0 and 2 give binary 101.
  unsigned slotsLeft = 0;
  // The move made from the real state. Later moves of the line inherit it, because Offer sets it
  // only when it is empty.
  std::optional<Choice> first;
  // Adds up along the line, while worth is worked out anew from the latest board, so that a good
  // position is not counted once per move.
  float earned = 0;
  float worth = 0;
};

// Keeps references to the state and its rules, so it must not outlive the state that it was given.
class Planner {
 public:
  Planner(const PlayState& state, Aim aim) : state(state), rules(state.rules), aim(aim) {}

  std::optional<Choice> Best() const {
    Outcome now{state.board, state.BlockyCell(), state.colorsDone, state.tilts};
    // With autoDrop no slot is marked, which leaves swipes as the only moves to search.
    for (const auto& piece : state.tray) now.slotsLeft |= piece && !rules.autoDrop ? 1 << piece->slot : 0;

    std::vector<Outcome> beam{now};
    // One move for each piece in the tray, and at least one so that a swipe is considered when
    // there is nothing to place. A swipe uses up a depth just as a placement does.
    for (int depth = std::max(1, std::popcount(now.slotsLeft)); depth > 0; --depth) {
      std::vector<Outcome> next;
      for (const Outcome& outcome : beam) Expand(outcome, next);
      // Keeps the last beam when no line can go on. If that happens at the first depth, its
      // outcome has no first move and Best returns nothing.
      if (next.empty()) break;
      beam = std::move(next);
    }
    return beam.front().first;
  }

 private:
  void Expand(const Outcome& from, std::vector<Outcome>& beam) const {
    for (const auto& piece : state.tray) {
      if (!piece || !(from.slotsLeft >> piece->slot & 1)) continue;
      for (const GridPos origin : AllCells) {
        if (from.board.CanPlace(piece->shape, origin))
          Offer(Placed(from, *piece, origin), Placement{piece->slot, origin}, beam);
      }
    }
    for (const Direction direction : AllDirections) {
      if (MaySwipe(from, direction)) Offer(Swiped(from, direction), direction, beam);
    }
  }

  void Offer(Outcome outcome, Choice choice, std::vector<Outcome>& beam) const {
    if (!outcome.first) outcome.first = choice;
    outcome.worth = outcome.earned + Prospects(outcome);
    // The beam stays sorted from best to worst, and a newcomer goes behind those of equal worth,
    // so Best can take the front.
    const auto place = std::ranges::find_if(beam, [&](const Outcome& other) { return other.worth < outcome.worth; });
    if (place == beam.end() && beam.size() == BeamWidth) return;
    beam.insert(place, std::move(outcome));
    if (beam.size() > BeamWidth) beam.pop_back();
  }

  bool MaySwipe(const Outcome& from, Direction direction) const {
    // A swipe costs a tilt unless pieces drop by themselves.
    if (rules.swipe == SwipeRule::None || (from.tilts == 0 && !rules.autoDrop)) return false;
    return (rules.swipe != SwipeRule::OneDirection || direction == rules.direction) && from.board.CanSlide(direction);
  }

  Outcome Placed(Outcome outcome, const Piece& piece, GridPos origin) const {
    outcome.board.Place(piece.shape, origin, piece.color, piece.armored);
    outcome.slotsLeft &= ~(1 << piece.slot);
    outcome.earned += 30 + 3 * piece.shape.size();
    // Must come before Clear, so that a line completed by his own piece can remove him.
    if (piece.blocky) outcome.him = origin;
    // A placement earns a tilt per cleared line, up to MaxTilts. The lines that a swipe clears
    // earn none.
    outcome.tilts = std::min(outcome.tilts + Clear(outcome, 1), MaxTilts);
    return outcome;
  }

  Outcome Swiped(Outcome outcome, Direction direction) const {
    if (!rules.autoDrop) --outcome.tilts;
    int combo = 1;
    // Clearing can open room to slide further, so both repeat until no line is cleared, with the
    // combo one higher each time.
    do {
      const auto moves = outcome.board.Slide(direction);
      const auto his = std::ranges::find(moves, outcome.him, &Board::Move::from);
      if (his != moves.end()) outcome.him = his->to;
    } while (Clear(outcome, combo++) > 0);
    return outcome;
  }

  int Clear(Outcome& outcome, int combo) const {
    const Board::Clear clear = outcome.board.ClearLines();
    if (clear.lines == 0) return 0;
    // Asks for the steel lines after ClearLines, as they are those of the latest clear.
    if (aim == Aim::Win) outcome.earned += Challenge::LineGain(clear.lines, combo, outcome.board.SteelLines()) / 4.0f;
    if (rules.goal == Goal::ColorLines) {
      const auto before = outcome.colorsDone.size();
      // ColorGoalMet can add to colorsDone, which is why the size was taken beforehand.
      if (rules.ColorGoalMet(outcome.board.ClearedLines(), outcome.colorsDone)) outcome.earned += 5000;
      outcome.earned += 500 * (outcome.colorsDone.size() - before);
    }
    if (std::ranges::find(clear.removed, outcome.him) != clear.removed.end()) {
      outcome.him.reset();
      outcome.earned += aim == Aim::KillHim ? 100 : aim == Aim::ArmorHim ? -100 : 0;
    }
    return clear.lines;
  }

  float Prospects(const Outcome& outcome) const {
    CellMask free = 0;
    for (const GridPos cell : AllCells) free |= outcome.board.IsFree(cell) ? MaskOf(cell) : 0;
    int raggedness = 0;
    // Counts the sides on which free cells border something that is not free. A lone free cell
    // adds 2 and loses 2 for each of its four sides, so it is worth -6 and small gaps are avoided.
    for (const Direction side : AllDirections) raggedness += std::popcount(free & ~Shifted(free, side));

    float worth = 2.0f * std::popcount(free) - 2.0f * raggedness + 12 * outcome.tilts;
    if (rules.goal == Goal::ColorLines) worth += ColorProspects(outcome);
    if (outcome.him) worth += HisProspects(outcome.board, *outcome.him);
    return worth;
  }

  // Grows with the fullest line, or pair of lines, that holds a single colour which is still wanted.
  float ColorProspects(const Outcome& outcome) const {
    std::array<CellMask, MaxColors + 1> ofColor{};
    for (const GridPos cell : AllCells) ofColor[outcome.board.cells[cell]] |= MaskOf(cell);
    const int thickness = rules.colorGoal == ColorGoal::Pair ? 2 : 1;
    int fullest = 0;
    for (int color = 1; color <= MaxColors; ++color) {
      if (std::ranges::count(outcome.colorsDone, color) > 0) continue;
      for (int i = 0; i + thickness <= N; ++i) {
        const int last = i + thickness - 1;
        for (const CellMask band : {RowMask(i) | RowMask(last), ColumnMask(i) | ColumnMask(last)}) {
          // The band may hold nothing but blockless cells and this colour, since one block of
          // another colour spoils it.
          if ((band & ~ofColor[0] & ~ofColor[color]) == 0)
            fullest = std::max(fullest, std::popcount(band & ofColor[color]));
        }
      }
    }
    // Divided by the thickness to put pairs and single lines on one scale: 5 cells of a row and 10
    // of a pair both give 60.
    return 12.0f * fullest / thickness;
  }

  float HisProspects(const Board& board, GridPos him) const {
    // Goes by the fuller of his two lines: 5 blocks in his row and 2 in his column give 15.
    if (aim == Aim::KillHim) return 3.0f * std::max(board.Count(true, him.y), board.Count(false, him.x));
    if (aim != Aim::ArmorHim) return 0;
    float worth = (him.y == 0 ? 80 : 0) + (board.armor[him] != 0 ? 60 : 0);
    for (const Direction side : AllDirections) {
      // An armored neighbour is there to steal from, and a free one leaves room for such a block.
      // A loose neighbour adds nothing.
      if (OnBoard(him + side)) worth += board.armor[him + side] != 0 ? 40 : board.IsFree(him + side) ? 15 : 0;
    }
    return worth;
  }

  const PlayState& state;
  const Challenge& rules;
  Aim aim;
};

}  // namespace

std::optional<Choice> Choose(const PlayState& state, Aim aim) {
  if (state.experiment) return Down;
  switch (state.tuto) {
    case TutorialStep::Place:
      // Relies on the tutorial having set its target whenever it is at this step.
      return Placement{state.tutoSlot, *state.tutoTarget};
    case TutorialStep::Swipe:
      return Left;
    case TutorialStep::Message:
      return std::nullopt;
    case TutorialStep::Off:
      break;
  }
  return Planner(state, aim).Best();
}

}  // namespace korvane
