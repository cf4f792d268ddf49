#pragma once

#include <string_view>

// From the names of keys, degrees and chords to semitones. Whatever reads a name throws `BadSong` at a wrong one.
namespace korvane::Arranger {

enum class Mood { Joyful, Neutral, Dark };

inline constexpr int Octave = 12;
inline constexpr int Fifth = 7;

struct Chord {
  // An open chord is major in the joyful layer, minor in the dark one, and neither in the neutral one.
  enum class Kind { Major, Minor, Open };

  int root;  // in semitones above the key
  Kind kind;

  // In semitones above the root. The neutral layer's stand-in for an open chord's third is the second.
  int Third(Mood mood) const;
  // Whether a note that many semitones above the key would settle an open chord for major or for minor.
  bool IsSettledBy(int note) const;
};

// "C4" is 60.
int ReadKey(std::string_view name);
// A degree of the major scale, such as "5", "b7," or "#4'", in semitones above degree 1.
int ReadDegree(std::string_view name);
// A degree of a tune. Of "5/3" the neutral layer takes the 5, the joyful one the 3 and the dark one the flat 3.
int ReadTuneDegree(std::string_view name, Mood mood);
// A Roman numeral, such as "bVII" (major), "ii" (minor) or "I5" (open).
Chord ReadChord(std::string_view name);

// The same note in the octave that begins at `lowest`.
int Fold(int pitch, int lowest);

}  // namespace korvane::Arranger
