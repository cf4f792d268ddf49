#pragma once

#include <optional>
#include <vector>

#include "audio/sound.h"
#include "base/grid.h"
#include "base/language.h"
#include "engine/node.h"
#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

class BoardPlay;
struct SpotWindow;

// The guided first moves of a new slot: a drop, a swipe, and the line that wins the swipe back.
class Tutorial : Context {
 public:
  static constexpr Direction TaughtSwipe = Left;

  Tutorial(const Context& context, BoardPlay& play) : Context(context), play(play) {}

  bool IsDue() const;
  Routine Run();
  void Halt();

 private:
  Routine TutoPlace(int slot, Phrase hint, bool showSwipes);
  Routine TeachSwipe();
  Routine PointAtSwipes(Phrase hint, Sound sound, Color blink);
  Routine TurnOver();
  // Darkens all but the windows, and shows the hint over the board.
  void Explain(const Phrase& hint, const std::vector<SpotWindow>& windows);
  void LowerHint();

  BoardPlay& play;
  Node tutoSpot;
  Node tutoOutline;
  // The hint's place among its siblings while it is raised over the spotlight.
  std::optional<int> hintIndex;
};

}  // namespace korvane
