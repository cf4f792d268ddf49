/*
 * Checks the synthesiser against formulas written out a second time here, then its treatment of
 * silent events, faulty scores and stop requests. Expected samples are computed one by one and
 * scaled to the same peak before they are compared.
 */
#include "audio/chip_synth.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "base/rng.h"

namespace korvane {
namespace {

using ChipSynth::Rate;
using ChipSynth::Render;

// Mixes a pulse and a triangle wave by `soft`, then applies the decay, the attack and a fade over
// the last 200 samples. An attack of 0 is never divided by, as no t is below it.
double Tone(int i, int count, double duty, double soft, double decay, double attack) {
  const double t = static_cast<double>(i) / Rate;
  const double cycle = std::fmod(440.0 * i / Rate, 1);
  const double wave = (cycle < duty ? 1 : -1) * (1 - soft) + (std::abs(cycle - 0.5) * 4 - 1) * soft;
  return wave * std::exp(-decay * t) * (t < attack ? t / attack : 1) * std::min(1.0, (count - i) / 200.0);
}

TEST(ChipSynth, EachEventFollowsItsFormula) {
  // Carries over from sample to sample because the drums' pitch glides, so the samples must be
  // computed in order, from zero for each case.
  double phase = 0;
  const auto drum = [&](double frequency, double decay, double t) {
    phase += frequency / Rate;
    return std::exp(-decay * t) * std::sin(2 * std::numbers::pi * phase);
  };
  // The noise case starts with an empty line, which makes it the second line after the header, and
  // its noise is expected from seed 2.
  Rng secondLine(2);
  const struct {
    const char* event;
    int start;
    int count;
    std::function<double(int i, double t)> sample;
  } cases[] = {
      {"W a 0.5 0.2 440 0.5 3 0.01", 11025, 4410, [](int i, double) { return Tone(i, 4410, 0.125, 0.25, 3, 0.01); }},
      {"W lead 0 0.2 440 0.5 0 0", 0, 4410, [](int i, double) { return Tone(i, 4410, 0.25, 0.25, 0, 0); }},
      {"W  0.5 2 440 0.5 1 0.1", 11025, 11025, [](int i, double) { return Tone(i, 44100, 0, 1, 1, 0.1); }},
      {"K 0.5 1", 11025, 3969, [&](int, double t) { return drum(150 * std::exp(-25 * t) + 45, 14, t); }},
      {"T 0 200 1", 0, 4851, [&](int, double t) { return drum((1 - 0.4 * t / 0.22) * 200, 10, t); }},
      {"\nN 0 0.5 1 7", 0, 11025, [&](int, double t) { return std::exp(-7 * t) * (2 * secondLine.NextDouble() - 1); }},
  };
  // Half a second is 11025 samples. The third event asks for 44100 but starts halfway through a
  // clip of one second, so 11025 are heard and its closing fade is not.
  for (const auto& [event, start, count, sample] : cases) {
    phase = 0;
    std::vector<double> expected(Rate);
    for (int i = 0; i < count; ++i) expected[start + i] = sample(i, static_cast<double>(i) / Rate);
    const double peak = std::max(std::ranges::max(expected), -std::ranges::min(expected));

    const std::vector<float> actual = Render(std::string("any 1 words 0.25\n") + event);
    ASSERT_EQ(actual.size(), expected.size());
    // The loudest sample ends up at 0.915, so an event's own volume does not show here.
    for (int i = 0; i < Rate; ++i) ASSERT_NEAR(actual[i], expected[i] * 0.915 / peak, 1e-5) << event << " at " << i;
  }
}

TEST(ChipSynth, WhatIsNoEventOrComesTooLateIsSilent) {
  // A drum at 2 starts just as the clip ends. The samples must be exactly zero, so silence may not
  // be divided by its peak.
  EXPECT_EQ(Render("length 2 soft 0\n\nK\nX 0 1\nKick 0 1\nK 2 1\nW a 5 1 440 1 0 0.1\n"), std::vector<float>(44100));
  EXPECT_TRUE(Render("length 0 soft 0\nK 0 1").empty());
}

TEST(ChipSynth, BadScoresFail) {
  for (const char* header : {"", "length 1 soft", "length  1 soft 0", "length -1 soft 0", "length 1e9 soft 0",
                             "length nan soft 0", "length 1,5 soft 0"}) {
    EXPECT_THROW(Render(header), ChipSynth::BadScore) << header;
  }
  // The header is valid here, so the failure must come from the event.
  for (const char* event : {"K 0", "K -0.1 1", "K 1e300 1", "T 0 x 1", "N 0 inf 1 1", "N 0 -1 1 1", "W a 0 1 440 1 0",
                            "W a 0 1e12 440 1 0 0.1", "W a 0 1 440 1 -5000 0.1", "W t 0 1 1e308 1 0 0.1"}) {
    EXPECT_THROW(Render(std::string("length 1 soft 0\n") + event), ChipSynth::BadScore) << event;
  }
}

TEST(ChipSynth, GivesUpWhenAskedToStop) {
  std::stop_source stop;
  // Stopping before the render starts keeps the result independent of timing.
  stop.request_stop();
  EXPECT_TRUE(Render("length 1 soft 0\nK 0 1", stop.get_token()).empty());
}

}  // namespace
}  // namespace korvane
