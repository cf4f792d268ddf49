#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backstage/wall_layout.h"
#include "engine/node.h"

namespace korvane {

class Kit;

// The machinery that covers a face, and the floor that it stands on. The images belong to the face.
class MachineWall {
 public:
  MachineWall(const Kit& kit, Node face, const WallLayout& layout);

  // One frame of every bulb, needle, wheel, lever and running light.
  void Animate(float time, float delta);

 private:
  void Plate(const WallLayout::Plate& plate);
  void Cable(const WallLayout::Cable& cable);
  void Pipe(const WallLayout::Pipe& pipe);
  void PipeLight(const WallLayout::Pipe& pipe);
  void LightPanel(const WallLayout::LightPanel& panel);
  void Gauge(const WallLayout::Gauge& gauge);
  void Wheel(const WallLayout::Wheel& wheel);
  void Lever(const WallLayout::Lever& lever);
  void Floor();

  // These leave out what lies beside the face: in a turn it would hang over the neighbouring one.
  void CutBox(const Node& parent, std::string name, Color color, Rect area) const;
  void CutDot(Color color, Vec2 center, float diameter) const;

  const Kit& kit;
  Node face;
  std::vector<std::function<void(float time, float delta)>> motions;
};

}  // namespace korvane
