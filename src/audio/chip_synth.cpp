/*
 * Renders a score into one buffer of samples. The first line gives the length and the share of
 * triangle wave in some voices; each later line of a known kind adds a note, a kick, a tom or a
 * burst of noise on top of what is there. Events are cut at the end of the buffer, and the sum is
 * scaled once at the end, so volumes in a score are relative to each other. A value that cannot be
 * read raises `BadScore` with its line number.
 */
#include "audio/chip_synth.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "base/rng.h"
#include "base/strings.h"

namespace korvane::ChipSynth {
namespace {

// No time in a score may exceed this, which bounds a render to about 80 MB.
constexpr double MaxSeconds = 900;
// At 22050 samples a second the fade lasts about 9 ms, the kick 0.18 s and the tom 0.22 s.
constexpr int FadeSamples = 200;
constexpr int KickSamples = 3969;
constexpr int TomSamples = 4851;
constexpr double Tau = 2 * std::numbers::pi;

// The longest time allowed, 900 s, gives 19,845,000 samples, which fits an `int`.
int Samples(double seconds) {
  return static_cast<int>(seconds * Rate);
}

// One line of a score, read with every check that a render relies on.
class Line {
 public:
  Line(std::string_view text, std::size_t index) : tokens(Split(text, ' ')), index(index) {}

  // A line with fewer than two tokens, such as a blank one, matches no event, so `Render` passes
  // over it.
  std::string_view Kind() const { return tokens.size() < 2 ? "" : tokens[0]; }

  std::string_view Token(std::size_t at) const {
    if (at >= tokens.size()) Fail("too few values");
    return tokens[at];
  }

  double Num(std::size_t at) const {
    const std::optional<double> number = ParseReal(Token(at));
    if (!number) Fail(fmt::format("'{}' is not a number", Token(at)));
    return *number;
  }

  double Seconds(std::size_t at) const {
    const double seconds = Num(at);
    if (seconds < 0 || seconds > MaxSeconds) Fail(fmt::format("a time of {} s is out of range", seconds));
    return seconds;
  }

 private:
  [[noreturn]] void Fail(std::string_view why) const { throw BadScore(fmt::format("line {}: {}", index + 1, why)); }

  std::vector<std::string_view> tokens;
  std::size_t index;
};

// The part of the buffer that an event covers, cut at the end of the piece.
std::span<float> Window(std::span<float> buffer, double startSeconds, int count) {
  // Both the start and the count are clamped. In a buffer of 1000 samples, an event of 200 from
  // 900 gets 100, and one that starts past the end gets an empty span.
  const std::span<float> rest = buffer.subspan(std::min<std::size_t>(Samples(startSeconds), buffer.size()));
  return rest.first(std::min<std::size_t>(count, rest.size()));
}

// Both waves take the part of the phase that lies within the current cycle.
double Tri(double cycle) {
  // Runs from 1 at the start of the cycle to -1 at its middle and back, crossing 0 at 0.25 and
  // 0.75.
  return std::abs(cycle - 0.5) * 4 - 1;
}

double Sq(double cycle, double duty) {
  return cycle < duty ? 1 : -1;
}

// e^(-rate * t), sample after sample.
class Decay {
 public:
  explicit Decay(double rate) : factor(std::exp(-rate / Rate)) {}
  // Returns the level from before the step, so the first sample has the full 1.
  double Next() { return std::exchange(level, level * factor); }

 private:
  double factor;
  double level = 1;
};

// The values after the wave are start, length, frequency, volume, decay rate and attack time.
// Waves beginning with 'a' or 'l' mix a pulse with a triangle in the proportion `soft`; the others
// are pure triangle, so their duty has no effect.
void Note(std::span<float> buffer, const Line& line, double soft) {
  const std::string_view wave = line.Token(1);
  const double duty = wave.starts_with('a') ? 0.125 : 0.25;
  const double triangle = wave.starts_with('a') || wave.starts_with('l') ? soft : 1;
  const int count = Samples(line.Seconds(3));
  const double frequency = line.Num(4);
  const double volume = line.Num(5);
  Decay decay(line.Num(6));
  const double attackSamples = line.Seconds(7) * Rate;

  for (int i = 0; float& sample : Window(buffer, line.Seconds(2), count)) {
    double level = volume * decay.Next();
    // With an attack of 0 the condition never holds, so nothing is divided by zero.
    if (i < attackSamples) level *= i / attackSamples;
    // Brings the note down to 1/200 of its level at its last sample, so that it does not end in a
    // click. A note of 100 samples is within the fade from the start and begins at half level.
    if (i > count - FadeSamples) level *= static_cast<double>(count - i) / FadeSamples;
    // The phase is worked out afresh from the index, so rounding errors do not add up over a long
    // note. The index advances here, after its other uses.
    const double phase = frequency * i++ / Rate;
    const double cycle = phase - std::floor(phase);
    sample += static_cast<float>(level * (Sq(cycle, duty) * (1 - triangle) + Tri(cycle) * triangle));
  }
}

// Every kick has the same shape, so a render works it out once.
std::vector<double> KickShape() {
  std::vector<double> shape(KickSamples);
  Decay sweep(25);
  Decay decay(14);
  for (double phase = 0; double& sample : shape) {
    // The pitch drops from 195 Hz towards 45 Hz. Since it changes with each sample, the phase has
    // to be summed up.
    phase += (150 * sweep.Next() + 45) / Rate;
    sample = decay.Next() * std::sin(Tau * phase);
  }
  return shape;
}

void Kick(std::span<float> buffer, const Line& line, std::span<const double> shape) {
  const double volume = line.Num(2);
  for (int i = 0; float& sample : Window(buffer, line.Seconds(1), KickSamples)) {
    // The window is at most `KickSamples` long, as is the shape, so the index stays in range.
    sample += static_cast<float>(volume * shape[i++]);
  }
}

void Tom(std::span<float> buffer, const Line& line) {
  const double pitch = line.Num(2);
  const double volume = line.Num(3);
  Decay decay(10);
  double phase = 0;
  for (int i = 0; float& sample : Window(buffer, line.Seconds(1), TomSamples)) {
    // The pitch slides evenly down to about 60 % of its starting value by the end of the drum.
    phase += (1 - 0.4 * i++ / TomSamples) * pitch / Rate;
    sample += static_cast<float>(decay.Next() * volume * std::sin(Tau * phase));
  }
}

void Noise(std::span<float> buffer, const Line& line, Rng rng) {
  const double volume = line.Num(3);
  Decay decay(line.Num(4));
  for (float& sample : Window(buffer, line.Seconds(1), Samples(line.Seconds(2)))) {
    sample += static_cast<float>(decay.Next() * volume * (2 * rng.NextDouble() - 1));
  }
}

void Normalise(std::span<float> buffer) {
  // The small floor keeps a silent piece from being divided by zero.
  float peak = 1e-6f;
  for (const float sample : buffer) {
    // One infinite sample would make the peak infinite and scale the finite ones to nothing, so
    // the score is refused.
    if (!std::isfinite(sample)) throw BadScore("a sound grows beyond all bounds");
    peak = std::max(peak, std::abs(sample));
  }
  for (float& sample : buffer) sample *= Peak / peak;
}

}  // namespace

std::vector<float> Render(std::string_view score, std::stop_token stop) {
  const std::vector<std::string_view> lines = Split(score, '\n');
  const Line header(lines.front(), 0);
  const double soft = header.Num(3);
  std::vector<float> buffer(Samples(header.Seconds(1)));
  const std::vector<double> kick = KickShape();

  for (std::size_t index = 1; index < lines.size(); ++index) {
    // Checked between events, so a stop waits at most for the line being drawn.
    if (stop.stop_requested()) return {};
    const Line line(lines[index], index);
    if (line.Kind() == "W") Note(buffer, line, soft);
    if (line.Kind() == "K") Kick(buffer, line, kick);
    if (line.Kind() == "T") Tom(buffer, line);
    // The line's index is the seed: each burst has its own noise, yet the same score gives the
    // same samples.
    if (line.Kind() == "N") Noise(buffer, line, Rng(index));
  }
  Normalise(buffer);
  return buffer;
}

}  // namespace korvane::ChipSynth
