#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "engine/picture.h"

// One frame as the graphics device takes it. Colours are premultiplied, so a colour without alpha adds light and a
// glow needs no batch of its own.
namespace korvane {

struct Vertex {
  // In screen pixels.
  Vec2 position;
  Vec2 uv;
  // For the left, bottom, right and top side, how much of a pixel here lies within it; clamped when it is drawn.
  glm::vec4 inside;
  Pixel color;
};

// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

// New pixels for the atlas.
struct Patch {
  glm::ivec2 origin{0};
  Bitmap bitmap;
};

// One draw call, with what must be in the atlas before it.
struct Batch {
  // None stands for the atlas.
  Texture texture;
  std::vector<Patch> patches;
  int quadCount = 0;
  // The atlas starts again before the patches, as a square of this size.
  std::optional<int> newAtlasSize;
};

struct DrawList {
  std::vector<Quad> quads;
  std::vector<Batch> batches;

  void Add(const Quad& quad, const Texture& texture) {
    quads.push_back(quad);
    ++BatchOf(texture).quadCount;
  }
  void Add(Patch patch) { BatchOf(nullptr).patches.push_back(std::move(patch)); }
  // What is in the list is still drawn from the old atlas.
  void RestartAtlas(int size) { batches.push_back({.newAtlasSize = size}); }

  void Clear() {
    quads.clear();
    batches.clear();
  }

 private:
  Batch& BatchOf(const Texture& texture) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture});
    return batches.back();
  }
};

}  // namespace korvane
