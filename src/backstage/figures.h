#pragma once

#include <functional>
#include <vector>

#include "backstage/backstage_context.h"
#include "base/language.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

// How far a speech box floats over a figure: close by, or clear of the benches and the troop.
inline constexpr float LowLift = 90;
inline constexpr float HighLift = 340;
// From one member of a marching troop to the next.
inline constexpr float TroopGap = 74;

// The point at `t` of a jump that rises `height` over the straight way.
Vec2 Leap(Vec2 from, Vec2 to, float height, float t);
// The seconds that a brisk walk of that distance takes.
float Speed(float distance);
// Where the centre of a speech box of that width goes, so that it stays on its face.
Vec2 SpeechBoxCenter(Vec2 speaker, float lift, float boxWidth, float faceWidth);

// The little block and his kind as actors on the faces. A figure's position is that of its centre, from the bottom-left
// corner of its parent.
class Figures : BackstageContext {
 public:
  explicit Figures(const BackstageContext& context) : BackstageContext(context) {}

  // The character, with the face that he has collected.
  Node Figure(const Node& parent, Vec2 at);
  // One of the smaller captives, as yet without a face.
  Node SmallFigure(const Node& parent, Vec2 at, Color tint) const;

  Routine Walk(Node figure, float toX, float seconds);
  Routine Drop(Node figure, Vec2 to);
  Routine Hop(Node figure, float delay, float groundY);
  // A somersault.
  Routine Arc(Node figure, Vec2 to, float height, float seconds, float delay = 0);
  // The leader walks to `leaderX`, and the troop files onto his face from the right, each member to `at(index)`.
  Routine Follow(Node leader, float leaderX, std::vector<Node> troop, std::function<float(int index)> at);

  // A speech box that stays until it is destroyed. The line goes into the message log too.
  Node Say(const Node& speaker, const Phrase& line, float lift);
  Routine SayFor(Node speaker, Phrase line, float lift, float seconds);
};

}  // namespace korvane
