/*
 * Animates small boards of sliding blocks behind a menu. Each grid waits for a random time, then
 * picks a direction and moves its blocks to their final cells at once, while their images catch up
 * over the following frames. When the slide ends, blocks may be added or removed, and the next
 * wait begins to run.
 */
#include "ui/menu_drift.h"

#include <algorithm>

#include "base/rng.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr int Side = 6;
constexpr float SlideSeconds = 0.35f;

constexpr int FirstBlocks = 10;
constexpr int SpawnTries = 20;
// Below FewBlocks a grid grows with every swipe; above ManyBlocks it is thinned out.
constexpr int FewBlocks = 8;
constexpr int ManyBlocks = 16;
constexpr int ThinnedBlocks = 4;

struct Place {
  Vec2 center;
  float cell;
  float alpha;
};

constexpr Place Places[] = {
    {{-330, 640}, 26, 0.11f},
    {{300, 380}, 36, 0.14f},
    {{-280, -520}, 44, 0.15f},
    {{320, -800}, 30, 0.12f},
};

}  // namespace

MenuDrift::MenuDrift(const Node& screen, Sprite sprite, Rng& rng)
    : node(screen.NewChild("Drift").SendToBack()), sprite(std::move(sprite)), rng(rng) {
  for (const Place& place : Places) {
    // The first wait is random for each grid, so that they do not all swipe together.
    grids.push_back({node.NewChild("Grid").SetPosition(place.center), place.cell, place.alpha, rng.Range(0.5f, 3)});
    for (int i = 0; i < FirstBlocks; ++i) Spawn(grids.back());
  }
}

void MenuDrift::Step(float delta) {
  if (!node.IsShown()) return;
  for (Grid& grid : grids) Advance(grid, delta);
}

void MenuDrift::Advance(Grid& grid, float delta) {
  // An empty slide means that the grid is waiting. The wait drawn here for the next swipe only
  // starts to run down once this slide is over.
  if (!grid.slide) {
    grid.untilSwipe -= delta;
    if (grid.untilSwipe > 0) return;
    grid.untilSwipe = rng.Range(1.4f, 3.6f);
    grid.Swipe(rng.Pick(AllDirections));
  }
  // Capped at 1 so that the last frame puts the blocks exactly on their cells. With frames of 0.1
  // seconds the progress is about 0.29, 0.57, 0.86 and 1.
  const float progress = std::min(grid.slide.value_or(0) + delta / SlideSeconds, 1.0f);
  for (const Block& block : grid.blocks) {
    block.image.SetPosition(Lerp(grid.At(block.from), grid.At(block.cell), EaseOutQuad(progress)));
  }
  grid.slide = progress;
  if (progress < 1) return;
  grid.slide.reset();
  // Renewing waits for the end of the slide because a new block has no starting cell yet; Swipe
  // sets one before the images move again.
  Renew(grid);
}

// Tries random cells and gives up quietly when all tries hit taken ones, so a call need not add a
// block.
void MenuDrift::Spawn(Grid& grid) {
  for (int i = 0; i < SpawnTries; ++i) {
    const GridPos cell{rng.Next(Side), rng.Next(Side)};
    if (!grid.IsFree(cell)) continue;
    const Color color = rng.Pick(Palette).WithAlpha(grid.alpha);
    grid.blocks.push_back({NewImage("B", grid.node, sprite, color, grid.cell - 2, grid.At(cell)), cell});
    return;
  }
}

void MenuDrift::Renew(Grid& grid) {
  if (grid.blocks.size() < FewBlocks || rng.Chance(0.5)) Spawn(grid);
  // With 17 blocks, four go and 13 remain. The index is drawn from the current size each time,
  // since every removal shortens the list.
  if (grid.blocks.size() <= ManyBlocks) return;
  for (int i = 0; i < ThinnedBlocks; ++i) {
    const auto block = grid.blocks.begin() + rng.Next(static_cast<int>(grid.blocks.size()));
    block->image.Destroy();
    grid.blocks.erase(block);
  }
}

Vec2 MenuDrift::Grid::At(GridPos position) const {
  // Centres the grid on its node: with cells of 26, column 0 lies at -65 and column 5 at 65.
  return (Vec2(position.x, position.y) - (Side - 1) / 2.0f) * cell;
}

bool MenuDrift::Grid::IsFree(GridPos position) const {
  const bool inside = position.x >= 0 && position.x < Side && position.y >= 0 && position.y < Side;
  return inside && std::ranges::find(blocks, position, &Block::cell) == blocks.end();
}

void MenuDrift::Grid::Swipe(Direction direction) {
  const auto lead = [=](const Block& block) { return block.cell.x * direction.dx + block.cell.y * direction.dy; };
  // The blocks furthest along the direction move first, so that those behind find them in their
  // final cells. On a swipe to the right, blocks in columns 1 and 3 of a row end in 4 and 5; in
  // the other order the first would stop at 2.
  std::ranges::sort(blocks, std::greater{}, lead);
  for (Block& block : blocks) {
    block.from = block.cell;
    while (IsFree(block.cell + direction)) block.cell = block.cell + direction;
  }
}

}  // namespace korvane
