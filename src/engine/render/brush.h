#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <optional>
#include <span>

#include "engine/affine.h"
#include "engine/render/atlas.h"
#include "engine/render/nine_slice.h"

namespace korvane {

enum class Edges {
  // A pixel is drawn whole or not at all.
  Hard,
  // A pixel is drawn as far as it is covered.
  Smooth,
};

// What the picture does to the colour.
enum class Texels {
  // It is white: the colour alone is drawn.
  None,
  Opaque,
  SeeThrough,
};

// Puts pictures on rectangles of one local space, as quads of a draw list. The space must not be flat.
class Brush {
 public:
  Brush(DrawList& list, const Affine& toWorld, Edges edges, Texels texels, Texture texture = nullptr);

  // The colour is premultiplied. Where the region's picture is all one texel, that texel is not read, and where it is
  // clear it is not drawn.
  void Fill(const Rect& rect, const Region& region, Pixel color) const;
  void FillSliced(const Rect& rect, const Region& region, const NineSlice& slices, Pixel color) const;
  // Draws a picture one texel wide, from the bottom up, without reading its texels: between the middles of two it is
  // the blend of both, as a linear filter has it, and beyond the outermost ones it is theirs. `white` is the atlas's.
  void FillRamp(const Rect& rect, const Region& white, std::span<const Pixel> straight, Pixel color) const;

 private:
  // Where a rectangle is cut. Its x describes an upright line and its y a level one.
  struct Cut {
    Vec2 local;
    Vec2 uv;
    Vec2 insideMin;
    Vec2 insideMax;
    // Along each axis, whether it lies between two cells of a grid, which share it.
    glm::bvec2 between{false};
  };
  struct Run {
    Cut from;
    Cut to;
    float coverage;
  };
  // The colours at a quad's bottom and at its top, between which it changes evenly.
  struct Shade {
    Pixel bottom;
    Pixel top;

    // A colour is a shade that does not change.
    Shade(Pixel color) : bottom(color), top(color) {}
    Shade(Pixel bottom, Pixel top) : bottom(bottom), top(top) {}

    // From 0 at the bottom to 1 at the top.
    Pixel At(float along) const;
    Shade Covered(float coverage) const;
    bool IsOpaque() const { return bottom.a == 255 && top.a == 255; }
    bool IsClear() const { return bottom == Pixel{} && top == Pixel{}; }
  };
  // Only pixels within one of either end may be partly covered, so there are at most five.
  struct Runs {
    std::array<Run, 5> runs;
    int count = 0;

    std::span<const Run> All() const { return {runs.data(), static_cast<std::size_t>(count)}; }
  };

  void FillQuads(const Rect& rect, const Region& region, Pixel color) const;
  std::optional<Rect> OpaquePixels(const Rect& rect, const Rect& part, Pixel color) const;
  Cut CutAt(const Rect& rect, const Region& region, Vec2 ofRect, Vec2 ofPicture) const;
  // Moves the cuts at two opposite corners of `part` of the rectangle outward, to make room for a smooth edge, where
  // they lie on its edges.
  void Widen(Cut& min, Cut& max, const Region& region, Vec2 pictureUnits, const Rect& part = {Vec2(0), Vec2(1)}) const;
  // Moves a cut along one axis to where another lies.
  static void TakeAxis(Cut& cut, const Cut& from, int axis);
  // Where a software driver would work out a soft edge pixel by pixel, a large enough upright quad is cut instead
  // along the edges of the pixels, into parts of one coverage each, which their colour takes.
  void AddQuad(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top, Shade shade, Texels texels,
               bool filtered = true) const;
  // The columns of pixels from one upright cut to another, or with `axis` 1 the rows from a level one, that are
  // covered, as runs of one coverage. The cuts between runs are on the edges of pixels.
  Runs RunsBetween(const Cut& from, const Cut& to, int axis) const;
  void AddQuad(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top, Shade shade, Needs needs) const;
  bool IsInside(const Cut& left, const Cut& right, const Cut& bottom, const Cut& top) const;
  bool IsTexelForPixel(const Rect& rect, const Region& region) const;
  // The outer cuts are widened already. Only a sliced picture's have sides.
  void FillGrid(const std::array<Cut, 4>& cuts, Pixel color, const Uniform* middle, bool sliced = false) const;
  // `drawn` is the part of the rectangle that is drawn, as a fraction of it.
  bool HasLargeCore(const Rect& rect, const Rect& drawn, const Uniform& core) const;
  void AddQuad(const Quad& quad, Needs needs) const;

  DrawList& list;
  Affine toWorld;
  Edges edges;
  Texels texels;
  Texture texture;
  // Measured square to the sides, which in a sheared space is not along the axes.
  Vec2 pixelsPerUnit;
};

}  // namespace korvane
