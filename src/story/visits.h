#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/node.h"
#include "engine/routine.h"
#include "story/lines.h"
#include "story/story_context.h"

namespace korvane {

// Shows what he does after a move: he pops up near the spot, walks there, reaches out and vanishes again.
class Visits : StoryContext {
 public:
  explicit Visits(const StoryContext& context) : StoryContext(context) {}

  // Logs a line at once. `act` runs when his arm reaches the board point `at`.
  void Visit(Vec2 at, LineTable lines, std::function<void()> act);
  // Plays the queue. The last visitor is still leaving when it ends.
  Routine ZizovVisits();
  void Halt();

  // The latest one.
  const Node& Visitor() const { return visitor; }
  // Follows the present visitor, as a board point, and stays where he was once he is gone.
  std::function<Vec2()> VisitorSpot() const;

 private:
  struct Errand {
    Vec2 target;
    std::function<void()> act;
    std::string line;
  };

  Routine VisitRoutine(Errand errand);
  void LeaveHome();
  void ComeHome();
  Routine Appear(Vec2 at);
  Routine Walk(Vec2 from, Vec2 to);
  Routine Leave(Node figure);

  std::deque<Errand> visits;
  Node visitor;
  // His own block, which is hidden while he is out.
  Node home;
};

}  // namespace korvane
