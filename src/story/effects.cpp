/*
 * Animates the character's deeds with short-lived nodes, and converts between world and board
 * points. Nodes made or taken over here are named ZizovFx, which is how Halt finds those whose
 * routine did not get to destroy them. MoveView and RefreshCell work on the grid's own views
 * instead, and need the board to have changed first.
 */
#include "story/effects.h"

#include <array>

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr int SparkleBits = 10;
constexpr float SparkleBitSize = 0.18f * Cell;
constexpr float FlashAlpha = 0.8f;
constexpr float GlideHeight = 0.3f * Cell;
constexpr float FlyingSteelSize = 0.9f * Cell;

Routine Pop(Node block) {
  // Half a sine wave takes the scale from 1 to 1.35 at the midpoint and back.
  co_await Tween(block, 0.3f, [=](float t) { block.SetScale(1 + 0.35f * std::sin(Pi * t)); });
  block.SetScale(1);
}

}  // namespace

Vec2 Effects::BoardPoint(const Node& node) const {
  return screens.board.ToLocal(node.WorldPosition());
}

Vec2 Effects::World(Vec2 boardPoint) const {
  return screens.board.ToWorld(boardPoint);
}

Node Effects::LetFall(const Node& view) const {
  // Read before the move, because the new anchor would shift the node; the last call in the chain
  // puts it back on this spot. The new name leaves the view to Halt, now that it no longer belongs
  // to the grid.
  const Vec2 place = view.WorldPosition();
  return view.SetName(ZizovFx).MoveIntoKeepingPlace(screens.root).SetAnchor(BottomCenter).SetWorldPosition(place);
}

Node Effects::NewFx(Sprite sprite, Color color, float size, Vec2 at) const {
  return NewBoardImage(ZizovFx, screens.board, std::move(sprite), color, size, at);
}

void Effects::Sparkle(Vec2 at) {
  routines.Start(SparkleRoutine(at));
}

Routine Effects::SparkleRoutine(Vec2 at) {
  struct Bit {
    Node node;
    Vec2 flight;
  };
  std::array<Bit, SparkleBits> bits;
  for (int i = 0; i < SparkleBits; ++i) {
    // The bits start 36 degrees apart. The jitter of 0.2 radians, about 11 degrees, is less than
    // half of that, so neighbours never swap places.
    const Vec2 heading = Heading(360.0f * i / SparkleBits + Degrees(jitter.Range(-0.2f, 0.2f)));
    bits[i].node = NewFx(kit.blockSprite, i % 2 == 0 ? White : Red, SparkleBitSize, at);
    bits[i].flight = heading * Cell * jitter.Range(0.8f, 1.2f);
  }
  const Node flash = NewFx(kit.blockSprite, White, Cell, at);

  // The references stay valid because the tween is awaited here, which keeps the bits and the
  // flash alive in the routine's frame.
  co_await Tween(0.35f, [&](float t) {
    const float spread = EaseOutQuad(t);
    for (const Bit& bit : bits) bit.node.SetPosition(at + spread * bit.flight).SetScale(1 - t).SetRotation(360 * t);
    flash.SetScale(0.4f + 1.2f * spread).SetAlpha(FlashAlpha * (1 - t));
  });
  for (const Bit& bit : bits) bit.node.Destroy();
  flash.Destroy();
}

Routine Effects::Vanish(Node figure, float spin) {
  Sparkle(BoardPoint(figure));
  sfx.Play(Sound::Dust);
  co_await Tween(figure, 0.2f, [=](float t) { figure.SetScale(1 - t).SetRotation(spin * t); });
  figure.Destroy();
}

Routine Effects::Glide(Node node, std::function<Vec2()> to, float seconds) {
  const Vec2 from = BoardPoint(node);
  co_await Tween(node, seconds, [&](float t) {
    // The target is asked for on each frame, while the start stays fixed. The sine adds a rise of
    // 0.3 cells at the midpoint and nothing at either end.
    node.SetWorldPosition(World(Lerp(from, to(), SmoothStep(t)) + Vec2(0, GlideHeight * std::sin(Pi * t))));
  });
}

Routine Effects::FlySteel(Vec2 from, std::function<Vec2()> to, float seconds) {
  const Node steel = NewFx(kit.blockSprite, Steel, FlyingSteelSize, from);
  co_await Glide(steel, std::move(to), seconds);
  steel.Destroy();
}

void Effects::MoveView(Board::Move move) {
  // The exchange empties the old cell, so that no view is held by two cells.
  state.views[move.to] = std::exchange(state.views[move.from], {});
  // The lambda copies the move, since the glide goes on after this method has returned.
  routines.Start(Glide(state.views[move.to], [=] { return CellPos(move.to); }, 0.3f));
  zizov.moods.Jiggle();
  sfx.Play(Sound::Place);
}

void Effects::RefreshCell(GridPos cell) {
  // The view is built anew instead of altered, so color and armor both come from the board. A cell
  // of color 0 is left without a view.
  std::exchange(state.views[cell], {}).Destroy();
  if (const int color = state.board.cells[cell]; color != 0) {
    routines.Start(Pop(play.blocks.AddView(cell, color, state.board.armor[cell] != 0)));
  }
  // He stands half over the cell that he works on, and the new view would cover his face.
  zizov.visits.Visitor().BringToFront();
}

void Effects::Halt() {
  // Both parents are searched, because NewFx places its nodes on the board and LetFall moves views
  // to the root.
  screens.board.DestroyChildrenNamed(ZizovFx);
  screens.root.DestroyChildrenNamed(ZizovFx);
  // A Pop that was cut short would otherwise leave its block swollen.
  for (const Node& view : state.views) view.SetScale(1);
}

}  // namespace korvane
