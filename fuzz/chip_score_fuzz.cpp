// A chip score, rendered.

#include <algorithm>
#include <cmath>

#include "audio/chip_synth.h"
#include "base/strings.h"
#include "fuzzing/fuzz.h"

namespace korvane {
namespace {

// A longer piece takes more time and reaches no more code.
constexpr double LongestPiece = 0.5;
constexpr float Rounding = 1e-4f;

// The length is the second word of the first line. Without a line break, find gives npos and the
// whole score is taken as that line.
std::optional<double> SecondsOf(std::string_view score) {
  const auto header = Split(score.substr(0, score.find('\n')), ' ');
  return header.size() > 1 ? ParseReal(header[1]) : std::nullopt;
}

std::optional<std::vector<float>> Render(std::string_view score) {
  try {
    return ChipSynth::Render(score);
  } catch (const ChipSynth::BadScore&) {
    return std::nullopt;
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  const std::optional<double> seconds = SecondsOf(input);
  // An empty optional compares as less than any number, so a score without a readable length still
  // goes on to be rendered.
  if (seconds > LongestPiece) return;
  const auto samples = Render(input);
  if (!samples) return;
  Require(seconds && std::abs(*seconds * ChipSynth::Rate - samples->size()) < 1, "it is as long as its header says");
  // A NaN fails this comparison too, so it cannot pass as a quiet sample.
  Require(std::ranges::all_of(*samples, [](float sample) { return std::abs(sample) <= ChipSynth::Peak + Rounding; }),
          "every sample is a number within the peak");
  // Both sides are optionals, so a second rendering that throws BadScore counts as a difference.
  Require(Render(std::string(input) + "\nan unknown line") == samples, "the same notes give the same sound");
}

}  // namespace korvane
