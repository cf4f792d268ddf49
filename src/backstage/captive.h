#pragma once

#include <array>
#include <vector>

#include "base/grid.h"
#include "engine/node.h"

namespace korvane {

class Kit;

// One of the small blocks that power the board, each chained to four cells of its back.
struct Captive {
  // A cell of the back grid, with the spark that runs to it from the captive.
  struct Feed {
    GridPos cell;
    Node light;
    Node spark;
  };

  Node body;
  // The left and the right arm, then the legs.
  std::array<Node, 4> limbs;
  std::vector<Node> links;
  std::vector<Feed> feeds;
  Color hue;
  bool free = false;

  // Where he is chained.
  Vec2 home{0};
  // These keep him out of step with the others.
  float phase = 0;
  float sparkPhase = 0;
  // The "z" that rises beside him once he sleeps.
  Node snore;
};

// Both give a plain figure its looks.
void PainFace(const Kit& kit, const Node& body);
std::array<Node, 4> PrisonerLimbs(const Kit& kit, const Node& body);
void Tint(const Captive& captive, Color color);
// In the order of `limbs`.
void TurnLimbs(const Captive& captive, std::array<float, 4> degrees);
void FallAsleep(const Kit& kit, Captive& captive, float phase);

// One frame of a chained captive with his sparks and his cells, or of a sleeping one.
void Animate(const Captive& captive, float time);

}  // namespace korvane
