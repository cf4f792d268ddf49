#pragma once

namespace korvane {

class Clock;
class Engine;
class Guard;
class Kit;
class Music;
class Rng;
class Routines;
class Sfx;
class Stats;
struct PlayState;
struct Screens;

// The ways out of play, which the application provides.
class Navigation {
 public:
  // Stops every routine of the game and removes whatever is transient.
  virtual void Halt() = 0;
  virtual void ShowMenu() = 0;

 protected:
  ~Navigation() = default;
};

// What Game lends to each of the small classes that it is made of. They inherit it privately, so that a turn reads
// `sfx.Play(Sound::Place)` and `state.score += gain`.
struct Context {
  Engine& engine;
  const Clock& clock;
  // The routines that Halt stops.
  Routines& routines;
  // Every decision of play and story draws from `rng`; what only looks random draws from `jitter`.
  Rng& rng;
  Rng& jitter;
  Guard& guard;
  Sfx& sfx;
  Music& music;
  Stats& stats;
  Kit& kit;
  Screens& screens;
  PlayState& state;
  Navigation& navigation;
};

}  // namespace korvane
