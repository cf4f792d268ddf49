#pragma once

namespace korvane {

struct AudioClip;

// The game's sound effects.
enum class Sound { Click, Place, Slide, Clear, Bonus, Win, Fail, Tick, Dust, Hurt, Ouch, Giggle };
inline constexpr int SoundCount = 12;

// The effect as a clip named like it, the same on every run.
AudioClip Synthesise(Sound sound);

}  // namespace korvane
