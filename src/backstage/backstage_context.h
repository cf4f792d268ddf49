#pragma once

#include "play/context.h"

namespace korvane {

class Backstage;
class BoardPlay;
class Zizov;

// What Backstage lends to each of the small classes that it is made of.
struct BackstageContext : Context {
  BoardPlay& play;
  Zizov& zizov;
  Backstage& backstage;
};

}  // namespace korvane
