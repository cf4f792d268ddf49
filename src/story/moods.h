#pragma once

#include <optional>
#include <vector>

#include "base/grid.h"
#include "engine/node.h"
#include "story/body.h"
#include "story/story_context.h"

namespace korvane {

struct Piece;

// What he does while he is left alone, and how he takes being touched.
class Moods : StoryContext {
 public:
  explicit Moods(const StoryContext& context) : StoryContext(context) {}

  void NewGame();
  void Step();
  void Halt();

  void WakeUp();
  // A moment's squash of his body, on the board or in the tray.
  void Jiggle();
  // A tickle, or a blow when it is the third in quick succession.
  void BlockyTap(const Node& body);
  // With a bubble at the board point `at`, if there is one.
  void Tickle(std::optional<Vec2> at);

 private:
  enum class Mood { Awake, Stretching, Asleep };

  struct PendingTickle {
    float due;
    Vec2 spot;
  };

  void StepOnBoard();
  void StepInTray(const Piece& piece);
  void Doze();
  void Enter(Mood next);
  Pose CurrentPose() const;

  Mood mood = Mood::Awake;
  float moodAt = 0;
  float calmFor = 0;
  std::optional<GridPos> seen;
  float jiggleAt = -1;
  float wiggleAt = 0;

  std::vector<float> taps;
  std::optional<PendingTickle> tickle;
  bool tickled = false;
};

}  // namespace korvane
