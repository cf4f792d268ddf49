#pragma once

#include <optional>
#include <vector>

#include "base/grid.h"
#include "engine/node.h"

namespace korvane {

class Rng;

// The background of a menu: a few faint little grids that swipe their blocks about by themselves.
class MenuDrift {
 public:
  // Builds it beneath everything else on `screen`.
  MenuDrift(const Node& screen, Sprite sprite, Rng& rng);

  // No time passes for it while its screen is hidden.
  void Step(float delta);

 private:
  struct Block {
    Node image;
    GridPos cell;
    GridPos from;
  };

  struct Grid {
    Node node;
    float cell = 0;
    float alpha = 0;
    float untilSwipe = 0;
    // From 0 to 1 during a swipe.
    std::optional<float> slide;
    std::vector<Block> blocks;

    Vec2 At(GridPos position) const;
    bool IsFree(GridPos position) const;
    void Swipe(Direction direction);
  };

  void Advance(Grid& grid, float delta);
  void Spawn(Grid& grid);
  void Renew(Grid& grid);

  Node node;
  Sprite sprite;
  Rng& rng;
  std::vector<Grid> grids;
};

}  // namespace korvane
