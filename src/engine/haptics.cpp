/*
 * Plays short rumbles on the first haptic device that can make them. Play tells onPlay first, then
 * passes the strength and length to the motor. Until OpenDevice has made one, or where no device
 * is usable, onPlay alone hears of it.
 */
#include "engine/haptics.h"

#include <SDL.h>

#include <tuple>

namespace korvane {
namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

// In the order of `Vibration`.
constexpr Rumble Rumbles[] = {{0.6f, 140}, {0.9f, 320}, {0.35f, 20}, {0.6f, 40}, {1, 80}, {0.2f, 60}};

}  // namespace

class Haptics::Motor {
 public:
  Motor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int index = 0; started && !device && index < SDL_NumHaptics(); ++index) {
      device.reset(SDL_HapticOpen(index));
      // A device that opens but cannot rumble is closed again, which lets the loop try the next.
      if (device && SDL_HapticRumbleInit(device.get()) != 0) device.reset();
    }
  }

  ~Motor() {
    // Shutting SDL down has closed the device already.
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) std::ignore = device.release();
    // Closed by hand, because the member's own destructor would run only after the subsystem has
    // quit.
    device.reset();
    // SDL counts the starts of a subsystem, so only a successful one is undone.
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  void Play(Rumble rumble) {
    if (device) SDL_HapticRumblePlay(device.get(), rumble.strength, rumble.milliseconds);
  }

 private:
  bool started;
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> device{nullptr, SDL_HapticClose};
};

Haptics::Haptics() = default;
Haptics::~Haptics() = default;

void Haptics::OpenDevice() {
  if (!motor) motor = std::make_unique<Motor>();
}

void Haptics::Play(Vibration vibration) {
  if (onPlay) onPlay(vibration);
  if (motor) motor->Play(Rumbles[static_cast<int>(vibration)]);
}

}  // namespace korvane
