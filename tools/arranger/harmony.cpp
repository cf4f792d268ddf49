/*
 * Turns the written names of keys, degrees and chords into semitones, and works out the third of
 * an open chord for each mood. The readers share `Spelling`, which consumes a name from the left
 * and throws `BadSong` once what follows fits nothing expected. A key has its accidental after the
 * letter, while degrees and chords have it in front.
 */
#include "arranger/harmony.h"

#include <fmt/format.h>

#include <algorithm>

#include "arranger/song.h"

namespace korvane::Arranger {
namespace {

// Degrees 1 to 9, so 8 and 9 lie in the next octave. Letters and numerals index just the first
// seven.
constexpr int MajorScale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14};
constexpr std::string_view Letters = "CDEFGAB";
constexpr std::string_view MajorNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
constexpr std::string_view MinorNumerals[] = {"i", "ii", "iii", "iv", "v", "vi", "vii"};

constexpr int Second = 2;
constexpr int MinorThird = 3;
constexpr int MajorThird = 4;

// Reads a name from left to right.
class Spelling {
 public:
  explicit Spelling(std::string_view name) : name(name), rest(name) {}

  // Leaves `rest` as it was on a mismatch, so a caller can try one text after another.
  bool Take(std::string_view text) {
    if (!rest.starts_with(text)) return false;
    rest.remove_prefix(text.size());
    return true;
  }

  int TakeAccidental() { return Take("b") ? -1 : Take("#") ? 1 : 0; }

  int TakeOneOf(std::string_view characters) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (Take(characters.substr(i, 1))) return static_cast<int>(i);
    }
    Fail();
  }

  std::string_view Rest() const { return rest; }
  void ExpectEnd() const {
    if (!rest.empty()) Fail();
  }
  [[noreturn]] void Fail() const { throw BadSong(fmt::format("'{}' is misspelt", name)); }

 private:
  std::string_view name;
  std::string_view rest;
};

}  // namespace

int Chord::Third(Mood mood) const {
  if (kind != Kind::Open) return kind == Kind::Major ? MajorThird : MinorThird;
  return mood == Mood::Joyful ? MajorThird : mood == Mood::Dark ? MinorThird : Second;
}

bool Chord::IsSettledBy(int note) const {
  // Folding disregards the octave: over a root of 7, the notes 10 and -2 both give 3.
  const int interval = Fold(note - root, 0);
  return kind == Kind::Open && (interval == MinorThird || interval == MajorThird);
}

int ReadKey(std::string_view name) {
  Spelling spelling(name);
  int pitch = MajorScale[spelling.TakeOneOf(Letters)];
  pitch += spelling.TakeAccidental();
  // The added 1 puts C0 at 12, so "Bb3" is 11 - 1 + 48 = 58.
  pitch += (spelling.TakeOneOf("0123456") + 1) * Octave;
  spelling.ExpectEnd();
  return pitch;
}

int ReadDegree(std::string_view name) {
  Spelling spelling(name);
  int semitones = spelling.TakeAccidental();
  semitones += MajorScale[spelling.TakeOneOf("123456789")];
  while (spelling.Take("'")) semitones += Octave;
  while (spelling.Take(",")) semitones -= Octave;
  spelling.ExpectEnd();
  return semitones;
}

int ReadTuneDegree(std::string_view name, Mood mood) {
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos || mood == Mood::Neutral) return ReadDegree(name.substr(0, slash));
  // The part after the slash is written as the major one: in "5/3" it reads as 4, which the dark
  // layer lowers to 3.
  return ReadDegree(name.substr(slash + 1)) - (mood == Mood::Dark ? 1 : 0);
}

Chord ReadChord(std::string_view name) {
  const bool open = name.ends_with('5');
  // `open` counts as 1 here and cuts off the "5". A minor numeral with a "5" matches neither test
  // below and fails.
  Spelling spelling(name.substr(0, name.size() - open));
  const int accidental = spelling.TakeAccidental();
  for (std::size_t i = 0; i < std::size(MajorNumerals); ++i) {
    const int root = MajorScale[i] + accidental;
    if (spelling.Rest() == MajorNumerals[i]) return {root, open ? Chord::Kind::Open : Chord::Kind::Major};
    if (spelling.Rest() == MinorNumerals[i] && !open) return {root, Chord::Kind::Minor};
  }
  spelling.Fail();
}

int Fold(int pitch, int lowest) {
  // `%` keeps the sign of a negative dividend, hence the second round: Fold(-2, 60) goes from -2
  // to 10 and gives 70.
  return lowest + ((pitch - lowest) % Octave + Octave) % Octave;
}

}  // namespace korvane::Arranger
