#include "arranger/arrangement.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <span>

namespace korvane::Arranger {
namespace {

// A part that follows the chords, with its roots in the octave that begins at `lowestRoot`.
struct Part {
  Instrument instrument;
  int lowestRoot;
  double volume;
};

constexpr Part Bass{Instrument::Bass, 40, 0.25};
constexpr Part Arp{Instrument::Pluck, 52, 0.11};
constexpr Part Pad{Instrument::Pad, 52, 0.09};
constexpr Part Sparkle{Instrument::Bell, 68, 0.1};
constexpr Part Toll{Instrument::Bell, 55, 0.14};
constexpr int AboveTheBass = Bass.lowestRoot + Octave;

constexpr double LeadVolume = 0.3;
constexpr double DarkLeadVolume = 0.25;
constexpr double CounterVolume = 0.14;
constexpr double HarmonyVolume = 0.13;
constexpr double EchoVolume = 0.055;
constexpr double OffBeatVolume = 0.85;
constexpr double StrumVolume = 0.65;

// A dissonance shorter than this passes unnoticed.
constexpr double Fleeting = 0.1;
constexpr double Instant = 1e-6;

// The dark layer's kit is struck harder, has toms for snares and keeps its hi-hat shut.
Hit Darkened(Hit hit) {
  constexpr double Weight = 1.35;
  return {hit.start,
          hit.drum == 'S'   ? 'T'
          : hit.drum == 'r' ? 't'
          : hit.drum == 'o' ? 'h'
                            : hit.drum,
          hit.volume * Weight};
}

template <typename A, typename B>
double Overlap(const A& a, const B& b) {
  return std::min(a.end, b.end) - std::max(a.start, b.start);
}

bool Grates(const Note& a, const Note& b) {
  const int interval = std::abs(a.pitch - b.pitch);
  return (interval == 1 || interval == Octave + 1) && Overlap(a, b) > Fleeting;
}

double Stress(const Step& step) {
  return step.onBeat ? 1 : OffBeatVolume;
}

// Arranges one section in one mood, around the notes that sound beside it in other layers.
class Band {
 public:
  Band(const Section& section, Mood mood, std::span<const Note> beside)
      : section(section), mood(mood), beside(beside) {}

  Layer Tunes() && {
    PlayTunes();
    return std::move(layer);
  }

  Layer All() && {
    PlayTunes();
    if (mood == Mood::Dark) {
      Follow(Voice(section.Lay(section.metre.toll), Toll));
      Follow(Voice(section.Lay("x"), Pad));
    } else {
      Follow(UnderTheLead(Voice(section.arp, Arp)));
      Follow(UnderTheLead(Voice(section.pad, Pad)));
      Echo();
    }
    if (mood == Mood::Joyful) {
      Harmonise();
      Follow(Voice(section.Lay(section.metre.sparkle), Sparkle));
    }
    Drum();
    return std::move(layer);
  }

 private:
  // The parts that are played exactly as written.
  void PlayTunes() {
    const bool dark = mood == Mood::Dark;
    for (const Step& step : section.lead) {
      Note note = dark ? Sing(step, DarkLeadVolume, Instrument::Horn) : Sing(step, LeadVolume, section.voice);
      if (dark) note.pitch -= Octave;
      layer.notes.push_back(note);
    }
    if (!dark) {
      for (const Step& step : section.counter) layer.notes.push_back(Sing(step, CounterVolume, Instrument::Flute));
    }
    for (const Note& note : Voice(section.bass, Bass)) layer.notes.push_back(note);
  }

  Note Sing(const Step& step, double volume, Instrument instrument) const {
    const int degree = ReadTuneDegree(step.symbol, mood);
    for (const Step& chord : section.chords) {
      if (mood == Mood::Neutral && Overlap(step, chord) > Instant && ReadChord(chord.symbol).IsSettledBy(degree)) {
        throw BadSong(fmt::format("'{}' at {:.1f} s is a third of {}", step.symbol, step.start, chord.symbol));
      }
    }
    return {step.start, step.end, section.key + degree, volume * Stress(step), instrument};
  }

  // Spells out a line whose degrees count from each chord's root. A note held into a new chord is struck again.
  std::vector<Note> Voice(const std::vector<Step>& line, const Part& part) const {
    std::vector<Note> notes;
    for (const Step& step : line) {
      for (const Step& held : section.chords) {
        if (Overlap(step, held) < Instant) continue;
        const Chord chord = ReadChord(held.symbol);
        const auto add = [&](int interval, double volume) {
          notes.push_back({std::max(step.start, held.start), std::min(step.end, held.end),
                           Fold(section.key + chord.root, part.lowestRoot) + interval,
                           part.volume * Stress(step) * volume, part.instrument});
        };
        if (step.symbol == "x") {
          for (const int interval : {chord.Third(mood), Fifth, Octave}) add(interval, StrumVolume);
        } else if (step.symbol.starts_with('3')) {
          add(ReadDegree(step.symbol) - ReadDegree("3") + chord.Third(mood), 1);
        } else {
          add(ReadDegree(step.symbol), 1);
        }
      }
    }
    return notes;
  }

  // A note of the accompaniment that would grate moves down an octave, or else keeps quiet.
  void Follow(const std::vector<Note>& notes) {
    for (Note note : notes) {
      if (AddIfItFits(note)) continue;
      note.pitch -= Octave;
      if (note.pitch >= AboveTheBass) AddIfItFits(note);
    }
  }

  // The ear takes the highest voice for the tune, so what would rise over the lead goes down an octave.
  std::vector<Note> UnderTheLead(std::vector<Note> notes) const {
    for (const Step& step : section.lead) {
      const int ceiling = std::max(section.key + ReadTuneDegree(step.symbol, mood), AboveTheBass + Octave);
      for (Note& note : notes) {
        if (note.pitch >= ceiling && Overlap(note, step) > Instant) note.pitch -= Octave;
      }
    }
    return notes;
  }

  // The lead again, softly and a beat later, as long as the chord lasts.
  void Echo() {
    const double delay = section.BeatSeconds();
    for (const Step& step : section.lead) {
      Note echo = Sing(step, EchoVolume, Instrument::Flute);
      echo.start += delay;
      echo.end = std::min(echo.end + delay, ChordAt(step.start).end);
      if (echo.end - echo.start > Fleeting) AddIfItFits(echo);
    }
  }

  // A second voice a third to a sixth below the lead, on the chord's third wherever that lies there.
  void Harmonise() {
    constexpr int Widest = 9;
    constexpr int Closest = 3;
    for (const Step& step : section.lead) {
      if (!step.onBeat && step.end - step.start < section.BeatSeconds() - Instant) continue;
      const Step& held = ChordAt(step.start);
      const Chord chord = ReadChord(held.symbol);
      const Note lead = Sing(step, HarmonyVolume, Instrument::Reed);
      for (const int interval : {chord.Third(mood), 0, Fifth}) {
        Note below = lead;
        below.pitch = Fold(section.key + chord.root + interval, lead.pitch - Widest);
        below.end = std::min(lead.end, held.end);
        if (lead.pitch - below.pitch >= Closest && AddIfItFits(below)) break;
      }
    }
  }

  void Drum() {
    std::vector<Step> steps = section.drums;
    if (mood == Mood::Joyful && !steps.empty()) {
      // The shaker stops with the written drums, so that a last chord rings alone.
      for (const Step& step : section.Lay(section.metre.shaker)) {
        if (step.start < section.drums.back().start) steps.push_back(step);
      }
    }
    for (const Step& step : steps) {
      for (const char drum : step.symbol) {
        const Hit hit{step.start, drum, Stress(step)};
        layer.hits.push_back(mood == Mood::Dark ? Darkened(hit) : hit);
      }
    }
  }

  const Step& ChordAt(double time) const {
    const auto found =
        std::ranges::find_if(section.chords, [&](const Step& chord) { return time + Instant < chord.end; });
    if (found == section.chords.end()) throw BadSong(fmt::format("there is no chord at {:.1f} s", time));
    return *found;
  }

  bool AddIfItFits(const Note& note) {
    const auto grates = [&](const Note& other) { return Grates(note, other); };
    if (std::ranges::any_of(layer.notes, grates) || std::ranges::any_of(beside, grates)) return false;
    layer.notes.push_back(note);
    return true;
  }

  const Section& section;
  Mood mood;
  std::span<const Note> beside;
  Layer layer;
};

template <typename Item>
void Append(std::vector<Item>& list, const std::vector<Item>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

// The neutral layer gives way to the tunes of both others, and they give way to all of it.
Layer ArrangeSection(const Section& section, Mood mood, Plays plays) {
  std::vector<Note> beside;
  if (mood != Mood::Neutral) {
    beside = ArrangeSection(section, Mood::Neutral, plays).notes;
  } else if (plays == Plays::Layered) {
    for (const Mood other : {Mood::Joyful, Mood::Dark}) Append(beside, Band(section, other, {}).Tunes().notes);
  }
  return Band(section, mood, beside).All();
}

}  // namespace

Layer Arrange(const Song& song, Mood mood) {
  Layer whole;
  for (const Section& section : song.form) {
    const Layer layer = ArrangeSection(section, mood, song.plays);
    Append(whole.notes, layer.notes);
    Append(whole.hits, layer.hits);
  }
  return whole;
}

}  // namespace korvane::Arranger
