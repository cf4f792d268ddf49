#pragma once

#include <stdexcept>
#include <stop_token>
#include <string_view>
#include <vector>

// Turns a chip score, a text of timed notes and drums (docs/music.md), into the sound of an old game console.
// It shares nothing, so it runs on any thread, and the same text always gives the same samples.
namespace korvane::ChipSynth {

inline constexpr int Rate = 22050;
inline constexpr float Peak = 0.915f;

struct BadScore : std::runtime_error {
  using runtime_error::runtime_error;
};

// One channel, scaled so that its loudest sample is `Peak`; nothing once `stop` is requested. Throws `BadScore`.
std::vector<float> Render(std::string_view score, std::stop_token stop = {});

}  // namespace korvane::ChipSynth
