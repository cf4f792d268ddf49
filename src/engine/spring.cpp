/*
 * Moves an offset as a damped spring and attaches such springs to nodes. The constructor writes
 * the oscillator into one slot of the node's data and lists the node with its scene. Bump adds
 * velocity to that slot, and Advance turns velocity into offset.
 */
#include "engine/spring.h"

#include <algorithm>

#include "engine/node_data.h"
#include "engine/scene.h"

namespace korvane {

void Oscillator::Advance(float seconds) {
  const float natural = 2 * Pi * frequency;
  const float decay = damping * natural;
  const float swing = natural * std::sqrt(1 - damping * damping);
  const float fade = std::exp(-decay * seconds);
  const float cosine = std::cos(swing * seconds);
  const float sine = std::sin(swing * seconds);

  // The sine share that makes the curve start at the present velocity. A damping of 1 would make
  // the divisor zero.
  const Vec2 lead = (velocity + decay * offset) / swing;
  const Vec2 next = fade * (offset * cosine + lead * sine);
  velocity = fade * swing * (lead * cosine - offset * sine) - decay * next;
  offset = next;

  // Comes to a true rest, so that what it moves lies on whole pixels again.
  constexpr float Still = 1e-3f;
  // Both must be small, since the offset also crosses zero at full speed.
  if (Length(offset) < Still && Length(velocity) < Still * natural) offset = velocity = Vec2(0);
}

Spring Spring::OfPosition(const Node& node, Oscillator oscillator) {
  return {node, &NodeData::positionSpring, oscillator};
}

Spring Spring::OfScale(const Node& node, Oscillator oscillator) {
  return {node, &NodeData::scaleSpring, oscillator};
}

Spring::Spring(const Node& node, Oscillator NodeData::* slot, Oscillator oscillator) : node(node), slot(slot) {
  NodeData* data = node.Data();
  if (!data) return;
  data->*slot = oscillator;
  auto& sprung = data->scene->sprung;
  if (std::ranges::find(sprung, node) == sprung.end()) sprung.push_back(node);
}

void Spring::Bump(Vec2 impulse) const {
  if (NodeData* data = node.Data()) (data->*slot).velocity += impulse;
}

}  // namespace korvane
