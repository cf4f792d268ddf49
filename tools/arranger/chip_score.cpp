#include "arranger/chip_score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace korvane::Arranger {
namespace {

// An instrument is a few waves sounding together; one a little out of tune makes a held note shimmer.
struct Partial {
  Instrument instrument;
  char wave;
  double ratio;
  double volume;
  double decay;
  double attack;
};

// clang-format off
constexpr Partial Partials[] = {
    // instrument     wave  ratio   volume decay attack
    {Instrument::Reed,  'l', 1,      0.80, 1.3,  0.010},
    {Instrument::Reed,  't', 1.004,  0.22, 0.8,  0.060},
    {Instrument::Flute, 't', 1,      0.85, 0.8,  0.030},
    {Instrument::Flute, 'l', 1.004,  0.16, 0.6,  0.090},
    {Instrument::Horn,  'l', 1,      0.72, 0.7,  0.035},
    {Instrument::Horn,  'a', 0.9965, 0.20, 0.6,  0.080},
    {Instrument::Pluck, 'a', 1,      0.45, 8,    0.003},
    {Instrument::Pluck, 't', 1,      0.65, 2,    0.004},
    {Instrument::Bell,  't', 1,      0.88, 1.4,  0.004},
    {Instrument::Bell,  't', 2.002,  0.24, 5,    0.003},
    {Instrument::Bass,  't', 1,      0.80, 0.9,  0.008},
    {Instrument::Bass,  'l', 1,      0.28, 4,    0.008},  // what a phone's small speaker can play of it
    {Instrument::Pad,   't', 1,      1.00, 0.5,  0.180},
};
// clang-format on

// The silence that parts a note from the next, and that which follows a piece's last.
constexpr double Breath = 0.02;
constexpr double Tail = 0.8;
// The last chord of a piece dies away to e to the minus this, where others are cut off.
constexpr double FinalDecay = 3.5;

double Frequency(int pitch) {
  constexpr int ConcertA = 69;
  return 440 * std::exp2(static_cast<double>(pitch - ConcertA) / Octave);
}

std::string WriteNote(const Note& note, bool last) {
  const double seconds = note.end - note.start + (last ? Tail : -Breath);
  std::string text;
  for (const Partial& partial : Partials) {
    if (partial.instrument != note.instrument) continue;
    text += fmt::format("W {} {:.4f} {:.3f} {:.2f} {:.3f} {:.2g} {}\n", partial.wave, note.start, seconds,
                        Frequency(note.pitch) * partial.ratio, note.volume * partial.volume,
                        std::max(partial.decay, last ? FinalDecay / seconds : 0), partial.attack);
  }
  return text;
}

std::string WriteHit(const Hit& hit) {
  const auto tom = [&](int pitch, double volume) {
    return fmt::format("T {:.4f} {} {:.3f}\n", hit.start, pitch, volume * hit.volume);
  };
  const auto noise = [&](double seconds, double volume, int decay) {
    return fmt::format("N {:.4f} {} {:.3f} {}\n", hit.start, seconds, volume * hit.volume, decay);
  };
  // clang-format off
  switch (hit.drum) {
    case 'K': return fmt::format("K {:.4f} {:.3f}\n", hit.start, 0.24 * hit.volume);
    case 'S': return noise(0.18, 0.15, 24) + tom(210, 0.06);
    case 'r': return noise(0.07, 0.11, 65);
    case 'h': return noise(0.04, 0.05, 110);
    case 'o': return noise(0.2, 0.045, 18);
    case 's': return noise(0.07, 0.04, 55);
    case 'C': return noise(1.2, 0.07, 4);
    case 'T': return tom(120, 0.17);
    case 't': return tom(185, 0.12);
    default:  throw BadSong(fmt::format("'{}' is not a drum", hit.drum));
  }
  // clang-format on
}

}  // namespace

std::string WriteChipScore(const Song& song, const Layer& layer) {
  const bool ends = song.plays != Plays::Looped;
  const double end = song.form.back().End();
  std::string text = fmt::format("length {:.4f} soft {}\n", ends ? end + Tail : end, song.soft);
  for (const Note& note : layer.notes) text += WriteNote(note, ends && note.end > end - Breath);
  for (const Hit& hit : layer.hits) text += WriteHit(hit);
  return text;
}

}  // namespace korvane::Arranger
