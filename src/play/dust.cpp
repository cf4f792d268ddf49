/*
 * Turns cleared blocks into dust. Dissolve takes their views out of `state.views`, has Crumble
 * prepare sixteen hidden grains for each, and moves everything with a single tween. Flash and
 * Grain work out their look from the elapsed time and their own delay, so no frame depends on the
 * one before. All the nodes share one name, by which Halt finds them.
 */
#include "play/dust.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "engine/tween.h"
#include "play/play_state.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr auto DustName = "Dust";

// Seconds. The wave crosses the board from corner to corner, and then each block in the same way.
constexpr float FlashTime = 0.12f;
constexpr float BoardWave = 0.14f;
constexpr float BlockWave = 0.04f;
constexpr float Raggedness = 0.01f;
constexpr float GrainLife = 0.29f;
// The sum of the longest delays and a grain's life, 0.6 in all, so that even the last grain can
// finish.
constexpr float Duration = FlashTime + BoardWave + BlockWave + Raggedness + GrainLife;

constexpr float Swell = 0.12f;
constexpr float FlashGlow = 56;
constexpr int GrainsPerSide = 4;
constexpr float GrainSize = 25;
constexpr Vec2 Wind{520, 380};
constexpr Vec2 Pull{300, 500};
constexpr float Scatter = 160;
constexpr float MaxSpin = 540;

// A cleared block: it flashes white and swells until the wave reaches it.
struct Flash {
  Node view;
  float delay;

  void Show(float time) const {
    if (time >= delay) return view.Destroy();
    // `delay` is at least FlashTime, so this never divides by zero.
    view.SetScale(1 + Swell * time / delay);
  }
};

struct Grain {
  Node view;
  Vec2 start;
  Vec2 velocity;
  float spin;
  float delay;

  void Show(float time) const {
    const float age = time - delay;
    // The grain stays inactive until then, and its delay is never shorter than its block's, so it
    // does not appear before the block goes.
    if (age < 0) return;
    if (age >= GrainLife) return view.Destroy();
    // Halfway through its life a grain has 0.65 of its size and 0.75 of its opacity; it fades
    // slowly at first and quickly at the end.
    const float worn = age / GrainLife;
    view.SetActive(true)
        .SetPosition(start + velocity * age + Pull * (age * age / 2))
        .SetScale(1 - 0.7f * worn)
        .SetRotation(spin * age)
        .SetAlpha(1 - worn * worn);
  }
};

// How far along the diagonal of a square grid a cell lies, from 0 to 1.
float AlongDiagonal(GridPos cell, int side) {
  // With a side of 4, cell (1, 2) gives 3 / 6 = 0.5 and cell (3, 3) gives 1. The side must be
  // greater than 1.
  return static_cast<float>(cell.x + cell.y) / (2 * (side - 1));
}

// Reads the block's colour from its view, so it has to run before Dissolve paints that view white.
void Crumble(const Flash& block, Vec2 center, const Node& cloud, Rng& jitter, std::vector<Grain>& grains) {
  for (int i = 0; i < GrainsPerSide * GrainsPerSide; ++i) {
    const GridPos part{i / GrainsPerSide, i % GrainsPerSide};
    const Vec2 wind = Wind * jitter.Range(0.6f, 1.4f);
    grains.push_back({
        .view = NewRect(DustName, cloud, block.view.GetColor(), Vec2(GrainSize)).SetActive(false),
        .start = center + (CellPos(part) / static_cast<float>(GrainsPerSide) - Cell / 2),
        .velocity = wind + jitter.InUnitCircle() * Scatter,
        .spin = jitter.Range(-MaxSpin, MaxSpin),
        .delay = block.delay + BlockWave * AlongDiagonal(part, GrainsPerSide) + jitter.Range(0, Raggedness),
    });
  }
}

}  // namespace

Routine Dust::Dissolve(std::vector<GridPos> cells) {
  sfx.Play(Sound::Dust);
  const Node cloud = screens.board.NewChild(DustName).Anchor(BottomLeft, {0, 0});
  std::vector<Flash> blocks;
  std::vector<Grain> grains;
  for (const GridPos cell : cells) {
    // The exchange leaves the cell without a view, so nothing else handles the block through
    // `views` while it dissolves. The delay is 0.12 in the bottom-left corner and 0.26 in the
    // opposite one.
    const Flash block{std::exchange(state.views[cell], {}), FlashTime + BoardWave * AlongDiagonal(cell, N)};
    if (!block.view) continue;
    Crumble(block, CellPos(cell), cloud, jitter, grains);
    Glow(block.view.SetName(DustName).SetColor(White), Gold, FlashGlow);
    blocks.push_back(block);
  }

  co_await Tween(Duration, [&](float t) {
    for (const Flash& block : blocks) block.Show(t * Duration);
    for (const Grain& grain : grains) grain.Show(t * Duration);
  });
  cloud.Destroy();
}

void Dust::Halt() {
  // The dissolving blocks are no longer in `state.views`, so clearing those would miss them.
  screens.board.DestroyChildrenNamed(DustName);
}

}  // namespace korvane
