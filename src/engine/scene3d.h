#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/picture.h"

// A small 3D scene for Graphics::Render. It is left-handed: x right, y up, z away from the camera.
namespace korvane {

using Vec3 = glm::vec3;

// Both are one unit wide and centred on their origin. A quad faces -z and has no back.
enum class Primitive { Quad, Cube };

// Unlit and opaque: the colour tints the part of the texture that starts at the offset and is as large as the scale.
struct Material {
  Color color = White;
  Texture texture;
  Vec2 textureScale{1};
  Vec2 textureOffset{0};
};

// A primitive with its place in the world.
struct Solid {
  Primitive primitive = Primitive::Quad;
  Material material;
  glm::mat4 toWorld{1};
};

// A perspective camera that looks along +z.
struct Camera {
  Vec3 position{0};
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 100;

  glm::mat4 WorldToClip(Vec2 screenSize) const;
  // In pixels from the bottom-left corner of a picture of that size.
  Vec2 WorldToScreen(Vec3 world, Vec2 screenSize) const;
};

// A weak handle to one object of a scene. Once the object or its scene is gone, and in a default handle, it tests
// false, setters do nothing, getters give defaults and new children are gone from birth. Setters chain.
class Object3D {
 public:
  Object3D() = default;

  explicit operator bool() const { return !data.expired(); }

  // An object with nothing to draw, at this one's origin.
  Object3D NewChild(std::string name) const;
  Object3D NewPart(Primitive primitive, Material material) const;
  // The first direct child of that name.
  Object3D Find(std::string_view name) const;
  // Keeps its local position, rotation and scale.
  const Object3D& MoveInto(const Object3D& parent) const;
  void Destroy() const;

  // An inactive object hides all below it.
  const Object3D& SetActive(bool active) const;

  // In the parent's space.
  Vec3 Position() const;
  const Object3D& SetPosition(Vec3 position) const;
  // Degrees about z, then x, then y. A quarter turn about x makes a quad look up.
  Vec3 Rotation() const;
  const Object3D& SetRotation(Vec3 degrees) const;
  Vec3 Scale() const;
  const Object3D& SetScale(Vec3 scale) const;
  const Object3D& SetScale(float scale) const { return SetScale(Vec3(scale)); }

  Vec3 ToWorld(Vec3 local) const;

 private:
  friend class Scene3D;
  struct Data;

  explicit Object3D(std::weak_ptr<Data> data) : data(std::move(data)) {}

  std::weak_ptr<Data> data;
};

// Owns a tree of objects, whose root is world space, and the camera that sees them.
class Scene3D {
 public:
  Scene3D();
  Scene3D(const Scene3D&) = delete;
  Scene3D& operator=(const Scene3D&) = delete;

  Object3D Root() const { return Object3D(root); }
  // Every primitive of the active tree.
  std::vector<Solid> Flatten() const;

  Camera camera;

 private:
  std::shared_ptr<Object3D::Data> root;
};

}  // namespace korvane
