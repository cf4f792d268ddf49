#pragma once

#include <vector>

#include "engine/picture.h"
#include "engine/scene3d.h"

namespace korvane {

class Rng;
struct FinaleTextures;

// The 3D set of the finale: the board as a slab, the giant as a cube on it, and the little world inside. At first its
// camera sees them exactly where the flat picture has them.
class FinaleRig {
 public:
  // `shot` is the whole screen without the giant; the two rectangles are in its pixels.
  FinaleRig(const FinaleTextures& textures, Texture shot, Rect board, Rect giant);

  const Scene3D& GetScene() const { return scene; }
  // The middle of the hole's upper edge, in a view of that size.
  Vec2 HoleTopIn(Vec2 view) const;

  // From 0, upright, to 1, lying flat with the camera close to its near edge.
  void Tilt(float share);
  // Where the giant sits on the slab, however that is tilted.
  Vec3 Seat() const;

  // Knocks the middle out of the slab, with the little world behind it.
  void BreakOpen();
  void Shake(Vec3 offset);
  void DropRubble(float delta);
  void SweepRubble();

  // Hides the giant and moves him into the little world. Returns the scale that he has there.
  float ShrinkIntoWorld();
  // One frame of the hopping captives and of his wave.
  void WorldLife(float time) const;

  const Object3D& Giant() const { return giant; }

 private:
  struct Hopper {
    Object3D cube;
    Vec3 home;
  };
  struct Rubble {
    Object3D cube;
    Vec3 velocity;
    Vec3 spin;
  };

  // `part` is in fractions of the board, from its bottom-left corner.
  void Frame(const Object3D& parent, Rect part) const;
  // Four walls as deep as the slab around a centred opening. They face outward, or inward when `facing` is -1.
  void Walls(Vec2 size, float facing, const Material& level, const Material& upright) const;
  void BuildWorld(Rng& rng);
  void ScatterRubble(Rng& rng);
  float Little() const;
  float Ground() const;

  Texture shot;
  Material machine;
  Material landscape;
  Vec2 screen;
  // Where the board lies in the shot, in fractions of it.
  Rect inShot;
  Vec2 size;
  float thickness;
  float giantSize;
  Vec3 onSlab;

  Scene3D scene;
  Vec3 cameraRest{0};
  Object3D slab;
  Object3D whole;
  Object3D giant;
  Object3D world;
  Object3D arm;
  std::vector<Hopper> hoppers;
  std::vector<Rubble> rubble;
};

}  // namespace korvane
