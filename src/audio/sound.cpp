#include "audio/sound.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "base/numbers.h"
#include "base/rng.h"
#include "engine/mixer.h"

namespace korvane {
namespace {

using Wave = std::vector<float>;

constexpr int Rate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

// Truncates, but not for a rounding error: 0.07 s are 3087 samples.
int Samples(double seconds) {
  return static_cast<int>(seconds * Rate + 1e-6);
}

// `sampleAt` is given how far through the sound each sample lies, from 0 to 1.
template <typename SampleAt>
Wave Generate(double seconds, SampleAt sampleAt) {
  Wave wave(Samples(seconds));
  for (float n = 0; float& sample : wave) sample = sampleAt(n++ / wave.size());
  return wave;
}

// White noise through a low-pass filter that lets more through as `openness` nears 1.
class Breath {
 public:
  explicit Breath(std::uint64_t seed) : rng(seed) {}
  float Next(float openness) { return level += (rng.Range(-1, 1) - level) * openness; }

 private:
  Rng rng;
  float level = 0;
};

// A fundamental with its second and third harmonics, at a pitch that may change with every sample.
class Voice {
 public:
  Voice(float second, float third) : second(second), third(third) {}

  float Next(double frequency) {
    phase += frequency / Rate;
    if (phase >= 1) phase -= 1;
    const float angle = static_cast<float>(Tau * phase);
    const float cosine = std::cos(angle);
    return std::sin(angle) * (1 + second * 2 * cosine + third * (4 * cosine * cosine - 1));
  }

 private:
  float second;
  float third;
  double phase = 0;
};

// Chimes struck one after the other, each ringing on under the next.
Wave Notes(double noteLength, double decay, std::initializer_list<double> frequencies) {
  const int tail = Samples(std::min(0.6, 5 / decay));
  const int step = Samples(noteLength);
  const double damping = std::exp(-decay / Rate);
  Wave wave(tail + (frequencies.size() - 1) * step);
  for (int start = 0; const double frequency : frequencies) {
    // Turning a point round the circle gives the sines at a fraction of their cost, which start-up would notice.
    const double turnCos = std::cos(Tau * frequency / Rate);
    const double turnSin = std::sin(Tau * frequency / Rate);
    double cosine = 1;
    double sine = 0;
    double level = 0.35;
    for (int j = 0; j < tail; ++j) {
      const double envelope = (1 - static_cast<double>(j) / tail) * std::min(1.0, 300.0 * j / Rate);
      wave[start + j] += static_cast<float>(envelope * level * sine * (1 + 0.3 * 2 * cosine));
      const double nextSine = sine * turnCos + cosine * turnSin;
      cosine = cosine * turnCos - sine * turnSin;
      sine = nextSine;
      level *= damping;
    }
    start += step;
  }
  return wave;
}

Wave Noise() {
  Breath breath(1);
  return Generate(0.18, [&](float p) { return std::sin(Pi * p) * 0.6f * breath.Next(0.25f); });
}

Wave Gust() {
  Breath breath(2);
  float smoothed = 0;
  return Generate(0.5, [&](float p) {
    smoothed += (breath.Next(0.3f * std::sin(std::sqrt(p) * Pi) + 0.04f) - smoothed) * 0.5f;
    return (1 - p) * (1 - p) * std::min(1.0f, p / 0.12f) * 1.4f * smoothed;
  });
}

// A cry that leaps up and sinks, trembling more and more.
Wave Squeak(double seconds, float pitch, std::uint64_t seed) {
  constexpr float WobbleRate = 2 * Pi * 26;
  Breath breath(seed);
  Voice voice(0.45f, 0.2f);
  return Generate(seconds, [&](float p) {
    const float t = p * static_cast<float>(seconds);
    const float bend = std::sin(std::pow(p, 0.45f) * Pi);
    const float frequency = (1 + 0.05f * std::sin(t * WobbleRate) * p) * pitch * (1 + 0.55f * bend - 0.3f * p);
    const float envelope = std::pow(1 - p, 1.6f) * std::min(1.0f, t * 120);
    return envelope * 0.32f * (voice.Next(frequency) + 0.35f * breath.Next(0.3f));
  });
}

Wave Laugh() {
  constexpr double Seconds = 0.55;
  constexpr float SyllablesPerSecond = 7.5f;
  constexpr float Voiced = 0.7f;  // of each syllable
  Voice voice(0.4f, 0);
  return Generate(Seconds, [&](float p) {
    const float t = p * static_cast<float>(Seconds);
    const float syllable = Fraction(SyllablesPerSecond * t);
    const float shape = syllable < Voiced ? std::sin(syllable / Voiced * Pi) : 0;
    return (1 - 0.5f * p) * shape * 0.28f * voice.Next(900 + 500 * syllable + 150 * std::sin(40 * t));
  });
}

}  // namespace

AudioClip Synthesise(Sound sound) {
  // clang-format off
  switch (sound) {
    case Sound::Click:  return {"Click", Rate, Notes(0.03, 45, {700})};
    case Sound::Place:  return {"Place", Rate, Notes(0.05, 28, {196})};
    case Sound::Slide:  return {"Slide", Rate, Noise()};
    case Sound::Clear:  return {"Clear", Rate, Notes(0.07, 9, {659, 880})};
    case Sound::Bonus:  return {"Bonus", Rate, Notes(0.07, 8, {659, 831, 988, 1319})};
    case Sound::Win:    return {"Win", Rate, Notes(0.12, 6, {523, 659, 784, 1047})};
    case Sound::Fail:   return {"Fail", Rate, Notes(0.18, 6, {392, 330, 262})};
    case Sound::Tick:   return {"Tick", Rate, Notes(0.03, 40, {1175})};
    case Sound::Dust:   return {"Dust", Rate, Gust()};
    case Sound::Hurt:   return {"Hurt", Rate, Squeak(0.34, 640, 3)};
    case Sound::Ouch:   return {"Ouch", Rate, Squeak(0.2, 820, 4)};
    case Sound::Giggle: return {"Giggle", Rate, Laugh()};
  }
  // clang-format on
  return {};
}

}  // namespace korvane
