#pragma once

#include <string>

#include "arranger/arrangement.h"

namespace korvane::Arranger {

// One layer of the song as the text that `ChipSynth` renders. Throws `BadSong`.
std::string WriteChipScore(const Song& song, const Layer& layer);

}  // namespace korvane::Arranger
