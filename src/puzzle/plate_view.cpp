/*
 * Shows the puzzle on the plate and animates its moves. Each kind of move changes the puzzle first
 * and then animates the existing views towards the result, so the puzzle is ahead of the screen
 * until the routine ends. Play finishes with Redraw, which rebuilds all blocks from the puzzle;
 * animations may therefore leave nodes turned, shrunk or faded. The grid `views` finds the node of
 * a cell, and has to follow the blocks during a swipe for the later stages to work.
 */
#include "puzzle/plate_view.h"

#include <fmt/format.h>

#include "audio/sfx.h"
#include "engine/tween.h"
#include "puzzle/puzzle_layout.h"

namespace korvane {
namespace {

// How far the chain falls while its nut screws in.
constexpr float ChainFall = 225;

std::string CounterLine(const Puzzle& puzzle) {
  std::string line = fmt::format("{} {}    {} {}", L::T("NUTS:", "ÉCROUS :"), puzzle.NutsLeft(),
                                 L::T("SWIPES:", "SWIPES :"), puzzle.SwipesLeft());
  // Tests the turns that the puzzle grants and not those left, so the counter still shows when it
  // reaches 0.
  if (puzzle.Definition().turns > 0) {
    line += fmt::format("    {} {}", L::T("SCREWDRIVER:", "TOURNEVIS :"), puzzle.TurnsLeft());
  }
  return line;
}

float SlideSeconds(const std::vector<Puzzle::Move>& moves) {
  // Starting at 1 gives a swipe that moves nothing a short duration too. A slide of 6 cells takes
  // 0.08 + 0.21 = 0.29 seconds.
  int longest = 1;
  for (const auto& [from, to] : moves) longest = std::max({longest, std::abs(to.x - from.x), std::abs(to.y - from.y)});
  return 0.08f + 0.035f * longest;
}

}  // namespace

void PlateView::Redraw() {
  for (const Node& view : layout.cells.Children()) view.Destroy();
  // Bolts come first, so that blocks cover them. They are not kept in `views`, which holds only
  // what stands on them.
  for (GridPos cell : CellsOf(puzzle.Bolts())) metal.Bolt(layout.cells).SetPosition(PCell(cell));
  for (GridPos cell : AllCells) views[cell] = metal.MetalBlock(layout.cells, puzzle, cell).SetPosition(PCell(cell));
  layout.info.SetText(CounterLine(puzzle)).SetColor(Steel);
  // Comes last, because it replaces the counters and their colour set just above.
  if (puzzle.Stuck()) Flash(Phrase{"STUCK: RESTART", "BLOQUÉ : RECOMMENCE"});
}

void PlateView::Flash(std::optional<Phrase> text) {
  // Without a text the counters stay and only turn red, until the next Redraw.
  if (text) layout.info.SetText(L::T(*text));
  layout.info.SetColor(Red);
  sfx.Play(Sound::Fail);
}

Routine PlateView::Play(PuzzleStep step) {
  switch (step.kind) {
    case PuzzleStep::Kind::Swipe:
      co_await PuzzleSwipe(step.direction);
      break;
    case PuzzleStep::Kind::Place:
      co_await PuzzlePlace(step.piece, step.cell);
      break;
    case PuzzleStep::Kind::Unscrew:
      co_await PuzzleUnscrew(step.cell);
      break;
  }
  Redraw();
}

Routine PlateView::PuzzlePlace(int piece, GridPos origin) {
  sfx.Play(Sound::Place);
  const CellMask cleared = puzzle.Place(piece, origin);
  // The puzzle may already have cleared some of these cells, so the views are made from the shape
  // itself. That gives Shatter something to break.
  for (GridPos offset : puzzle.Definition().pieces[piece]) {
    views[origin + offset] = metal.PieceBlock(layout.cells, piece).SetPosition(PCell(origin + offset));
  }
  co_await Shatter(cleared);
}

Routine PlateView::PuzzleSwipe(Direction direction) {
  sfx.Play(Sound::Slide);
  const Puzzle::SwipeResult result = puzzle.Swipe(direction);
  // The slide must come first: it moves the views to their new cells, where the next two stages
  // look them up.
  co_await Slide(result.moves);
  sfx.Play(Sound::Place);
  co_await ScrewIn(result.screwed);
  co_await Shatter(result.cleared);
}

Routine PlateView::PuzzleUnscrew(GridPos cell) {
  puzzle.Unscrew(cell);
  sfx.Play(Sound::Click);
  const Node socket = views[cell].BringToFront();
  const Node head = socket.Find("Head");
  co_await Tween(0.45f, [=](float t) {
    head.SetRotation(-720 * t).SetScale(1 + 0.35f * std::sin(Pi * t)).SetPosition({0, 30 * t});
    socket.SetAlpha(1 - t);
  });
  sfx.Play(Sound::Dust);
}

Routine PlateView::Slide(std::vector<Puzzle::Move> moves) {
  // One block may enter a cell that another is leaving, as with 2 to 3 and 3 to 4. So the nodes
  // are read from a copy, and all the old cells are emptied before any new one is filled.
  const Grid<Node> before = views;
  for (const auto& move : moves) views[move.from] = {};
  for (const auto& move : moves) views[move.to] = before[move.from];
  co_await Tween(SlideSeconds(moves), [&](float t) {
    for (const auto& [from, to] : moves) views[to].SetPosition(Lerp(PCell(from), PCell(to), t * t));
  });
}

Routine PlateView::ScrewIn(CellMask cells) {
  // Skips the sound and the half second of waiting when no nut was screwed in.
  if (cells == 0) co_return;
  sfx.Play(Sound::Bonus);
  // Start positions are kept because each frame places a link anew from there: halfway through, it
  // has fallen 225 * 0.25 = 56.
  std::vector<std::pair<Node, Vec2>> links;
  for (GridPos cell : CellsOf(cells)) {
    for (const Node& part : views[cell].Children()) {
      if (part.Name() == "Link") links.emplace_back(part, part.Position());
    }
  }
  co_await Tween(0.5f, [&](float t) {
    for (GridPos cell : CellsOf(cells)) views[cell].Find("Hex").SetRotation(-240 * t).SetScale(1 - 0.15f * t);
    for (const auto& [link, start] : links) link.SetPosition(start - Vec2(0, ChainFall * t * t));
  });
}

Routine PlateView::Shatter(CellMask cells) {
  if (cells == 0) co_return;
  sfx.Play(Sound::Clear);
  co_await Tween(0.3f, [&](float t) {
    for (GridPos cell : CellsOf(cells)) views[cell].SetScale(1 - t).SetRotation(200 * t);
  });
}

void PlateView::Ghost(const Shape& shape, GridPos origin) {
  // Hides the views left over from a larger shape: after 5 cells, a shape of 3 leaves two of them
  // off. The list only grows, and Redraw does not touch it, as it lies in another layer.
  HideGhost();
  while (ghosts.size() < shape.size()) {
    ghosts.push_back(NewImage("Ghost", layout.overCells, kit.panelSprite, White.WithAlpha(0.3f), SlotSide));
  }
  for (std::size_t i = 0; i < shape.size(); ++i) ghosts[i].SetPosition(PCell(origin + shape[i])).SetActive(true);
}

void PlateView::HideGhost() {
  for (const Node& ghost : ghosts) ghost.SetActive(false);
}

GridPos PlateView::BoardCellAt(Vec2 world) const {
  // Local points count from the centre of the board, so half its size is added to count from its
  // corner.
  return CellAt(layout.board.ToLocal(world) + BoardSize / 2);
}

}  // namespace korvane
