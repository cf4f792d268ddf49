#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A piece of music as its composer wrote it down. docs/music.md describes the notation.
namespace korvane::Arranger {

struct BadSong : std::runtime_error {
  using runtime_error::runtime_error;
};

enum class Plays { Layered, Looped, Once };
enum class Instrument { Reed, Flute, Horn, Pluck, Bell, Bass, Pad };

// One symbol of a line, with the seconds from which and until which it holds.
struct Step {
  double start;
  double end;
  bool onBeat;
  std::string symbol;
};

// A time signature, with one bar of each figure that the moods add to a piece written in it.
struct Metre {
  std::string_view name;
  int count;
  double beats;
  std::string_view sparkle;
  std::string_view shaker;
  std::string_view toll;
};

// One stretch of the form, at its place in the piece.
struct Section {
  double start = 0;
  int bars = 0;
  int key = 0;  // the pitch of degree 1, in semitones with middle C at 60
  double tempo = 0;
  double swing = 0;
  Metre metre{};
  Instrument voice{};
  std::vector<Step> chords, lead, counter, bass, arp, pad, drums;

  double BeatSeconds() const { return 60 / tempo; }
  double End() const { return start + bars * metre.beats * BeatSeconds(); }
  // The bars of `line`, repeated to fill the section; `lastBar`, if there is one, stands in for the last.
  std::vector<Step> Lay(std::string_view line, std::string_view lastBar = {}) const;
};

struct Song {
  Plays plays{};
  double soft = 0;
  std::vector<Section> form;
};

// Throws `BadSong`.
Song ReadSong(std::string_view source);

}  // namespace korvane::Arranger
