#pragma once

#include "strategy.h"
#include "support/player.h"

// The gestures that the bots share. None of them waits for the turn that it starts.
namespace korvane {

inline void Make(Player& player, const Choice& choice) {
  if (const auto* placement = std::get_if<Placement>(&choice)) {
    player.Hold(placement->slot, placement->origin);
    player.PointerUp();
  } else {
    const PlayState& state = player.State();
    const Direction slide = std::get<Direction>(choice);
    player.Flick(state.rules.swipe == SwipeRule::Inverted && !state.experiment ? -slide : slide);
  }
}

// One tap tickles him; the third in a row hurts.
inline void TapHim(Player& player, int times) {
  for (int i = 0; i < times; ++i) player.TapAt(player.GetGame().zizov.Body().WorldPosition());
}

}  // namespace korvane
