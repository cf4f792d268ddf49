#pragma once

#include "play/context.h"

namespace korvane {

class BoardPlay;
class Zizov;

// What Zizov lends to each of the small classes that he is made of.
struct StoryContext : Context {
  BoardPlay& play;
  Zizov& zizov;
};

}  // namespace korvane
