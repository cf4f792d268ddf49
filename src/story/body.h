#pragma once

#include "engine/node.h"

// What every figure of the little block can do with its body, which is a block view.
namespace korvane {

class Kit;

// How far arms and legs stick out, each from 0 to 1. With both at 0 they are hidden.
void Limbs(const Kit& kit, const Node& body, float arms, float legs);
void Breathe(const Node& body, float amount, float time);

// A long arm that points along `toward`. It starts without length.
Node Arm(const Kit& kit, const Node& body, Vec2 toward);
void SetReach(const Node& arm, float length);
void RemoveArms(const Node& body);

// One frame of him on the board.
struct Pose {
  Vec2 scale{1};
  float limbs = 0;
  std::optional<float> secondsAsleep;
};

void Strike(const Kit& kit, const Node& body, const Pose& pose);

}  // namespace korvane
