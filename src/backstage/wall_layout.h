#pragma once

#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace korvane {

enum class Wall { Side, Back };

// Where the pieces of a machine wall lie on its face. The lists are in drawing order.
struct WallLayout {
  struct Plate {
    Rect area;
    Color color;
  };
  // A row of overlapping discs.
  struct Cable {
    Color color;
    float width = 0;
    std::vector<Vec2> points;
  };
  // Runs sideways from `start` by `run.x`, then from that elbow up or down by `run.y`.
  struct Pipe {
    Color color;
    float thickness = 0;
    Vec2 start{0};
    Vec2 run{0};
    bool lit = false;
  };
  struct Bulb {
    Vec2 at;
    Color color;
    float period = 0;
    float phase = 0;
  };
  struct LightPanel {
    Rect area;
    std::vector<Bulb> bulbs;
  };
  struct Gauge {
    Vec2 at;
    float diameter = 0;
    float phase = 0;
  };
  struct Wheel {
    Vec2 at;
    float diameter = 0;
    // Degrees per second, on average.
    float speed = 0;
  };
  struct Lever {
    Vec2 at;
    float length = 0;
    float phase = 0;
  };

  std::vector<Plate> plates;
  std::vector<Cable> cables;
  std::vector<Pipe> pipes;
  std::vector<LightPanel> panels;
  std::vector<Gauge> gauges;
  std::vector<Wheel> wheels;
  std::vector<Lever> levers;
  std::vector<Cable> frontCables;
};

// Each wall has a seed of its own, so on a face of the same size it is the same at every visit.
WallLayout LayOutWall(Wall wall, Vec2 faceSize);

}  // namespace korvane
