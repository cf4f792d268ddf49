#pragma once

#include "engine/node.h"

namespace korvane {

// A damped oscillation around zero, solved exactly so that it is stable at any frame delta.
struct Oscillator {
  // The share of critical damping, below 1.
  float damping = 0.4f;
  // Swings per second.
  float frequency = 6;
  Vec2 offset{0};
  Vec2 velocity{0};

  void Advance(float seconds);
};

// Makes a node swing around its position or its scale when bumped. The values set on the node stay what they are.
class Spring {
 public:
  Spring() = default;

  static Spring OfPosition(const Node& node, Oscillator oscillator);
  static Spring OfScale(const Node& node, Oscillator oscillator);

  // Adds to the velocity.
  void Bump(Vec2 impulse) const;
  void Bump(float impulse) const { Bump(Vec2(impulse)); }

 private:
  Spring(const Node& node, Oscillator NodeData::* slot, Oscillator oscillator);

  Node node;
  Oscillator NodeData::* slot = nullptr;
};

}  // namespace korvane
