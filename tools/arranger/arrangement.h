#pragma once

#include <vector>

#include "arranger/harmony.h"
#include "arranger/song.h"

namespace korvane::Arranger {

struct Note {
  double start;
  double end;
  int pitch;
  double volume;
  Instrument instrument;
};

struct Hit {
  double start;
  char drum;
  double volume;
};

// Everything that is played in one mood.
struct Layer {
  std::vector<Note> notes;
  std::vector<Hit> hits;
};

// The song in that mood. The neutral layer is the song as written; the other two are made to sound well alone and
// together with it. Throws `BadSong`.
Layer Arrange(const Song& song, Mood mood);

}  // namespace korvane::Arranger
