#pragma once

#include "play/play_state.h"
#include "story/zizov.h"

namespace korvane {

// Lets the fallen block vanish, as he does once the backstage has been found.
class NoInspection final : public Inspection {
 public:
  NoInspection(Zizov& zizov, PlayState& state) : zizov(zizov), state(state) {}

  Routine Inspect(Node block) override {
    co_await zizov.effects.Vanish(block, 0);
    state.blockyDue = true;
  }

 private:
  Zizov& zizov;
  PlayState& state;
};

}  // namespace korvane
