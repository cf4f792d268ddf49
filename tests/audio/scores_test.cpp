/*
 * Renders the shipped scores and judges the samples by length and loudness. Every render here
 * passes through one helper that also checks its overall level, while a second helper looks at the
 * last tenth of a second: below -35 dB counts as an ending, above -30 dB as a loop that keeps
 * sounding.
 */
#include "audio/scores.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

#include "audio/chip_synth.h"
#include "audio/music.h"

namespace korvane {
namespace {

using ChipSynth::Rate;
using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

// Takes the mean square in decibels relative to a constant signal of 1, so a steady 0.1 gives 10 *
// log10(0.01) = -20; an empty span divides zero by zero.
double Decibels(std::span<const float> samples) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  return 10 * std::log10(energy / samples.size());
}

// Renders a shipped score, which must be about as loud as all others.
std::vector<float> Render(const std::string& name) {
  Resources resources;
  resources.Add(MusicScores());
  std::vector<float> samples = ChipSynth::Render(resources.Find("Music/" + name).value());
  EXPECT_NEAR(Decibels(samples), -15.5, 2) << name;
  return samples;
}

void ExpectAnEnding(std::span<const float> samples) {
  EXPECT_LT(Decibels(samples.last(Rate / 10)), -35);
}

struct GamePiece : ::testing::TestWithParam<int> {};

TEST_P(GamePiece, HasThreeLayersOfOneLengthThatEnd) {
  std::optional<std::size_t> length;
  for (const std::string_view mood : Music::Moods) {
    const std::vector<float> samples = Render(fmt::format("jeu{}{}", GetParam(), mood));
    // The first layer is matched against its own size, later ones against the layer before.
    EXPECT_THAT(samples.size(), AllOf(Ge(40 * Rate), Le(75 * Rate), length.value_or(samples.size())));
    length = samples.size();
    ExpectAnEnding(samples);
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, GamePiece, ::testing::Range(1, Music::Pieces + 1));

TEST(Scores, LoopsHaveNeitherGapNorJump) {
  for (const char* name : {"menu", "monde"}) {
    const std::vector<float> samples = Render(name);
    EXPECT_NEAR(samples.back(), samples.front(), 0.1) << name;
    EXPECT_GT(Decibels(std::span(samples).last(Rate / 10)), -30) << name;
  }
}

TEST(Scores, CuesEnd) {
  for (const char* name : {"revelation", "evasion"}) ExpectAnEnding(Render(name));
}

}  // namespace
}  // namespace korvane
