/*
 * Holds a tree of 3D objects and flattens it into solids with world matrices, and gives the
 * camera's projection. Parents own their children, while an Object3D is only a weak handle: once
 * its object is gone, setters do nothing and getters return defaults. Renderer takes the flattened
 * solids and the camera's matrix from here.
 */
#include "engine/scene3d.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <optional>

namespace korvane {

struct Object3D::Data {
  std::string name;
  // Not owning, as parent and child would otherwise keep each other alive. Null for the root,
  // which is how MoveInto and Destroy know to leave it alone.
  Data* parent = nullptr;
  std::vector<std::shared_ptr<Data>> children;
  bool active = true;
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};
  std::optional<Primitive> primitive;
  Material material;

  // A point is scaled first, then turned about z, x and y, then moved. With scale 2, a y rotation
  // of 90 and position (0, 0, 5), the point (1, 0, 0) goes to (2, 0, 0), (0, 0, -2) and at last
  // (0, 0, 3).
  glm::mat4 ToParent() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1), position);
    matrix = glm::rotate(matrix, Radians(rotation.y), {0, 1, 0});
    matrix = glm::rotate(matrix, Radians(rotation.x), {1, 0, 0});
    matrix = glm::rotate(matrix, Radians(rotation.z), {0, 0, 1});
    return glm::scale(matrix, scale);
  }

  glm::mat4 ToWorld() const { return parent ? parent->ToWorld() * ToParent() : ToParent(); }

  // An object counts as within itself.
  bool IsWithin(const Data& other) const { return this == &other || (parent && parent->IsWithin(other)); }

  // Does not take the child from an earlier parent; MoveInto does that first.
  void Adopt(std::shared_ptr<Data> child) {
    child->parent = this;
    children.push_back(std::move(child));
  }

  void Collect(const glm::mat4& parentToWorld, std::vector<Solid>& solids) const {
    if (!active) return;
    const glm::mat4 toWorld = parentToWorld * ToParent();
    if (primitive) solids.push_back({*primitive, material, toWorld});
    for (const auto& child : children) child->Collect(toWorld, solids);
  }
};

glm::mat4 Camera::WorldToClip(Vec2 screenSize) const {
  // Left-handed, with +z into the screen and depth from -1 to 1, as OpenGL clips it. The camera
  // only moves and never turns.
  const glm::mat4 lens = glm::perspectiveLH_NO(Radians(fieldOfView), screenSize.x / screenSize.y, nearPlane, farPlane);
  return glm::translate(lens, -position);
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 screenSize) const {
  const glm::vec4 clip = WorldToClip(screenSize) * glm::vec4(world, 1);
  // Dividing by w gives -1 to 1, which is then mapped to pixels: x = 4 with w = 8 is 0.5, or 0.75
  // of the width. It holds for points in front of the camera, where w is positive.
  return (Vec2(clip) / clip.w + 1.0f) / 2.0f * screenSize;
}

Object3D Object3D::NewChild(std::string name) const {
  const auto self = data.lock();
  if (!self) return {};
  self->Adopt(std::make_shared<Data>(Data{.name = std::move(name)}));
  return Object3D(self->children.back());
}

Object3D Object3D::NewPart(Primitive primitive, Material material) const {
  const Object3D part = NewChild(primitive == Primitive::Quad ? "Quad" : "Cube");
  if (const auto made = part.data.lock()) {
    made->primitive = primitive;
    made->material = std::move(material);
  }
  return part;
}

Object3D Object3D::Find(std::string_view name) const {
  if (const auto self = data.lock()) {
    for (const auto& child : self->children) {
      if (child->name == name) return Object3D(child);
    }
  }
  return {};
}

const Object3D& Object3D::MoveInto(const Object3D& parent) const {
  const auto self = data.lock();
  const auto target = parent.data.lock();
  // Moving an object into itself or its own descendant would cut the subtree off from the root as
  // a cycle.
  if (!self || !self->parent || !target || target->IsWithin(*self)) return *this;
  std::erase(self->parent->children, self);
  // Position, rotation and scale stay as they are but now count from the new parent, so the object
  // may jump in the world. `self` keeps it alive between the two lists.
  target->Adopt(self);
  return *this;
}

void Object3D::Destroy() const {
  // The parent's list holds the owning pointer, so the object goes with its subtree once `self` is
  // released.
  if (const auto self = data.lock(); self && self->parent) std::erase(self->parent->children, self);
}

const Object3D& Object3D::SetActive(bool active) const {
  if (const auto self = data.lock()) self->active = active;
  return *this;
}

Vec3 Object3D::Position() const {
  const auto self = data.lock();
  return self ? self->position : Vec3(0);
}

const Object3D& Object3D::SetPosition(Vec3 position) const {
  if (const auto self = data.lock()) self->position = position;
  return *this;
}

Vec3 Object3D::Rotation() const {
  const auto self = data.lock();
  return self ? self->rotation : Vec3(0);
}

const Object3D& Object3D::SetRotation(Vec3 degrees) const {
  if (const auto self = data.lock()) self->rotation = degrees;
  return *this;
}

Vec3 Object3D::Scale() const {
  const auto self = data.lock();
  return self ? self->scale : Vec3(1);
}

const Object3D& Object3D::SetScale(Vec3 scale) const {
  if (const auto self = data.lock()) self->scale = scale;
  return *this;
}

Vec3 Object3D::ToWorld(Vec3 local) const {
  // Active or not makes no difference here, unlike in Flatten.
  const auto self = data.lock();
  return self ? Vec3(self->ToWorld() * glm::vec4(local, 1)) : local;
}

Scene3D::Scene3D() : root(std::make_shared<Object3D::Data>()) {}

std::vector<Solid> Scene3D::Flatten() const {
  std::vector<Solid> solids;
  root->Collect(glm::mat4(1), solids);
  return solids;
}

}  // namespace korvane
