#pragma once

#include <span>

#include "engine/resources.h"

namespace korvane {

// The game's chip scores, arranged from assets/music when it is built. Whoever calls this links korvane_scores.
std::span<const Resource> MusicScores();

}  // namespace korvane
