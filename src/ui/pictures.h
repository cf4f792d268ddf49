#pragma once

#include <span>

#include "engine/resources.h"

namespace korvane {

// The pictures that were drawn when the game was built, as PNG resources: "TutorialHand".
std::span<const Resource> Pictures();

}  // namespace korvane
