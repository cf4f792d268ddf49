/*
 * Turns the visible graphics of a scene into quads, one graphic after another, taking their
 * pictures, glyphs and shadows from an atlas that works on the same draw list. Within a graphic
 * the shadow comes first, then the copies of the outline, then the graphic itself, so that each
 * covers what came before. Upright boxes and resting text are placed on whole pixels here and
 * drawn without a transform; the rest goes through the node's own transform. The list must be
 * cleared before the first graphic and sealed after the last.
 */
#include "engine/render/painter.h"

#include <glm/common.hpp>

#include "engine/node_data.h"
#include "engine/render/brush.h"
#include "engine/scene.h"

namespace korvane {
namespace {

// Below this many pixels, one more or less would show in the thickness of a line.
constexpr float Hairline = 3;
// Layouts put many edges on the very middle of a pixel, where rounding errors would part two that coincide.
constexpr float RoundingPoint = 0.47f;
// Both limits are in texels: a larger shadow or glyph is drawn from a smaller picture and
// stretched.
constexpr float LargestShadow = 512;
constexpr float LargestGlyph = 400;
// A text that is being scaled passes through this many glyph sizes each time it doubles.
constexpr float GlyphSizesPerOctave = 4;
// A spring never quite comes to rest.
constexpr float RestingScaleTolerance = 0.002f;

Vec2 Snapped(Vec2 world) {
  // Adds 0.53 before the floor, so 10.46 goes to 10 and 10.48 to 11. Two edges at 10.4999 and
  // 10.5001 both land on 11.
  return glm::floor(world + (1 - RoundingPoint));
}

Vec2 ScaleOf(const Affine& toWorld) {
  return {Length(toWorld.xAxis), Length(toWorld.yAxis)};
}

Pixel Premultiplied(Color color, float opacity) {
  const float alpha = Clamp01(color.a * opacity);
  // Clamping comes before the product, so that no channel exceeds alpha, as premultiplied blending
  // expects.
  return Pixel::Of({Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha});
}

bool IsOnScreen(const Rect& rect, const Affine& toWorld, Vec2 screenSize) {
  // Half the size of the upright box around the transformed rectangle. One of 100 by 20 turned by
  // 45 degrees reaches about 42 pixels from its centre along each axis.
  const Vec2 reach = (glm::abs(toWorld.xAxis) * rect.Size().x + glm::abs(toWorld.yAxis) * rect.Size().y) / 2.0f;
  const Vec2 gap = glm::abs(toWorld(rect.Center()) - screenSize / 2.0f) - screenSize / 2.0f - reach;
  // The pixel of margin keeps a rectangle just past the edge, which snapping could still move into
  // view.
  return gap.x < 1 && gap.y < 1;
}

// The painting of one graphic, with its shadow and its outline.
class GraphicPainter {
 public:
  // Holds references only, so it must not outlive the list, atlas, scene or node it is given. The
  // node must have a graphic, as it is dereferenced here unchecked.
  GraphicPainter(DrawList& list, Atlas& atlas, const Scene& scene, const Placed& placed)
      : list(list), atlas(atlas), scene(scene), placed(placed), graphic(*placed.node->graphic) {}

  void Paint() const {
    const float opacity = placed.opacity * graphic.color.a;
    if (opacity <= 0 || placed.toWorld.IsFlat()) return;
    // A text goes on even with an empty rectangle, since its glyphs are culled one by one.
    if (!graphic.text && (placed.rect.Size().x <= 0 || placed.rect.Size().y <= 0)) return;

    if (graphic.shadow && !graphic.text) PaintShadow(*graphic.shadow, opacity);
    if (graphic.outline) {
      // An offset of (2, 1) gives copies at (2, 1), (2, -1), (-2, 1) and (-2, -1).
      for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        PaintLayer({graphic.outline->offset * corner, graphic.outline->color, opacity, true});
      }
    }
    // Takes the node's opacity alone, because the layer's colour brings its own alpha; `opacity`
    // would count it twice.
    PaintLayer({Vec2(0), graphic.color.Shaded(graphic.brightness), placed.opacity});
  }

 private:
  // The graphic itself, or one copy of its outline.
  struct Layer {
    Vec2 offset;
    Color color;
    float opacity;
    bool ignoresColorTags = false;
  };

  bool Shows(const Rect& rect) const { return IsOnScreen(rect, placed.toWorld, scene.ScreenSize()); }
  bool IsSliced() const { return graphic.sliced && graphic.sprite && graphic.sprite->border > 0; }

  void PaintLayer(const Layer& layer) const {
    if (graphic.text) {
      PaintText(layer);
    } else if (const Rect rect{placed.rect.min + layer.offset, placed.rect.max + layer.offset}; Shows(rect)) {
      PaintImage(rect, Premultiplied(layer.color, layer.opacity));
    }
  }

  void PaintShadow(const SoftShadow& shadow, float opacity) const {
    const Rect shape{placed.rect.min + shadow.offset, placed.rect.max + shadow.offset};
    Pixel color = Premultiplied(shadow.color, opacity);
    if (shadow.size <= 0 || color.a == 0 || !Shows(shape.Grown(shadow.size))) return;
    // With no alpha, premultiplied blending adds the colour and takes nothing from what is below.
    // The test for an invisible shadow has to come before this, or it would drop every additive
    // one.
    if (shadow.additive) color.a = 0;

    const float texelsPerUnit = Atlas::ShadowSpread / shadow.size;
    const Vec2 texels = glm::clamp(glm::round(shape.Size() * texelsPerUnit), 1.0f, LargestShadow);
    // Worked out from the texels left after rounding and clamping, not from shadow.size. At half a
    // texel per unit, a shape 2000 units wide wants 1000 texels but gets 512, so each covers about
    // 3.9 units and the margin widens to match.
    const Vec2 spread = shape.Size() / texels * Vec2(Atlas::ShadowSpread);
    const Region region =
        atlas.ForShadow(graphic.sprite, texels, IsSliced() ? std::optional(texelsPerUnit) : std::nullopt);
    Brush(list, placed.toWorld, Edges::Hard, Texels::SeeThrough)
        .Fill({shape.min - spread, shape.max + spread}, region, color);
  }

  void PaintImage(const Rect& rect, Pixel color) const {
    const Vec2 scale = ScaleOf(placed.toWorld);
    if (IsSliced() && !graphic.texture) {
      const Vec2 pictureSize(graphic.sprite->bitmap.width, graphic.sprite->bitmap.height);
      const NineSlice slices(rect.Size(), pictureSize, static_cast<float>(graphic.sprite->border));
      // Asks for the picture at the scale of its border, not of the rectangle. A picture of 32 by
      // 32 with a border of 8, in a rectangle of 300 by 100 at scale 2, is wanted at 64 by 64
      // pixels, not 600 by 200.
      const Region region = atlas.ForSprite(graphic.sprite, slices.pictureUnits * scale);
      Brush(list, placed.toWorld, Edges::Smooth, ImageTexels()).FillSliced(rect, region, slices, color);
      return;
    }

    const Vec2 pixels = rect.Size() * scale;
    if (!MayTile(pixels)) {
      Brush(list, placed.toWorld, Edges::Smooth, ImageTexels(), graphic.texture).Fill(rect, ImageRegion(pixels), color);
      return;
    }
    // Snaps both corners, not the size, so that boxes sharing an edge at 100.5 both take 101. The
    // result is already in pixels, hence the brush with an identity transform.
    const Rect snapped{Snapped(placed.toWorld(rect.min)), Snapped(placed.toWorld(rect.max))};
    const Brush brush(list, Affine(), Edges::Hard, ImageTexels(), graphic.texture);
    if (IsRamp(snapped.Size())) {
      brush.FillRamp(snapped, atlas.White(), graphic.sprite->bitmap.pixels, color);
    } else if (graphic.texture) {
      FillContent(brush, snapped, color);
    } else {
      brush.Fill(snapped, ImageRegion(pixels), color);
    }
  }

  // Only the part of a texture that is not known to be transparent.
  void FillContent(const Brush& brush, const Rect& rect, Pixel color) const {
    const TextureData& texture = *graphic.texture;
    const Vec2 size(texture.width, texture.height);
    const Rect part{texture.content.min / size, texture.content.max / size};
    if (part.Size().x <= 0 || part.Size().y <= 0) return;
    // Cuts the rectangle by the same fractions as the texture. With content from 50 to 100 in a
    // texture 200 wide, a rectangle from 400 to 800 is filled from 500 to 600.
    const Rect shown{glm::mix(rect.min, rect.max, part.min), glm::mix(rect.min, rect.max, part.max)};
    brush.Fill(shown, {part, texture.content.Size()}, color);
  }

  Region ImageRegion(Vec2 pixels) const {
    if (!graphic.texture) return atlas.ForSprite(graphic.sprite, pixels);
    return {{Vec2(0), Vec2(1)}, Vec2(graphic.texture->width, graphic.texture->height)};
  }

  Texels ImageTexels() const {
    if (graphic.texture) return graphic.texture->opaque ? Texels::Opaque : Texels::SeeThrough;
    if (!graphic.sprite) return Texels::None;
    return graphic.sprite->opaque ? Texels::Opaque : Texels::SeeThrough;
  }

  // A gradient, drawn at no less than a pixel for each of its texels, so that the atlas would keep all of them.
  bool IsRamp(Vec2 pixels) const {
    const Sprite& sprite = graphic.sprite;
    return !graphic.texture && sprite && sprite->bitmap.width == 1 && sprite->bitmap.height <= pixels.y;
  }

  // Two smooth edges that meet leave a seam, so upright boxes, which are often laid side by side, take whole pixels.
  bool MayTile(Vec2 pixels) const {
    const bool isBox = !graphic.sprite || graphic.sprite->opaque;
    const bool isLine = std::min(pixels.x, pixels.y) < Hairline && graphic.color.a >= 1;
    return isBox && !isLine && placed.toWorld.IsUpright();
  }

  void PaintText(const Layer& layer) const {
    const TextLayout& layout = graphic.text->LayoutIn(scene.GetFont(), placed.rect.Size());
    const bool atRest = IsAtRest();
    for (const PlacedGlyph& glyph : layout.glyphs) {
      const Vec2 pen = placed.rect.min + glyph.pen + layer.offset;
      // The glyph's true bounds are unknown until the atlas is asked, so twice the font size
      // around the pen stands for them. Culling first spares the atlas glyphs that nobody sees.
      if (glyph.styled.character == U' ' || !Shows(Rect{pen, pen}.Grown(2 * glyph.fontSize))) continue;

      Color color = layer.color;
      if (const std::optional<Color>& tag = glyph.styled.color) {
        // An outline ignores a tag's colour but not its alpha, so it fades along with its glyph: a
        // tag of 0.5 on a layer of 0.8 gives 0.4.
        color = (layer.ignoresColorTags ? color : *tag).WithAlpha(color.a * tag->a);
      }
      if (atRest && glyph.fontSize * scene.ScaleFactor() <= LargestGlyph) {
        PaintSharpGlyph(glyph, pen, Premultiplied(color, layer.opacity));
      } else {
        PaintScaledGlyph(glyph, pen, Premultiplied(color, layer.opacity));
      }
    }
  }

  bool IsAtRest() const {
    // Compares the node's scale with the screen's. At a screen factor of 2, an axis of 2.003 is
    // off by 0.0015 and rests, while 2.005 is off by 0.0025 and does not.
    const Vec2 error = glm::abs(Vec2(placed.toWorld.xAxis.x, placed.toWorld.yAxis.y) / scene.ScaleFactor() - 1.0f);
    return placed.toWorld.IsUpright() && std::max(error.x, error.y) < RestingScaleTolerance;
  }

  // Texel for pixel, on a baseline between two rows of pixels.
  void PaintSharpGlyph(const PlacedGlyph& glyph, Vec2 pen, Pixel color) const {
    const Vec2 world = placed.toWorld(pen);
    const Region region = atlas.ForGlyph(scene.GetFont(), glyph.styled.character, glyph.fontSize * scene.ScaleFactor(),
                                         Fraction(world.x));
    // Floor goes with the Fraction given to the atlas: a pen at 10.3 puts the corner at 10 plus
    // the bearing, and the 0.3 is left to the glyph's picture. Rounding here would count part of
    // it twice.
    const Vec2 corner = Vec2(std::floor(world.x), Snapped(world).y) + region.bearing;
    Brush(list, Affine(), Edges::Hard, Texels::SeeThrough).Fill({corner, corner + region.size}, region, color);
  }

  void PaintScaledGlyph(const PlacedGlyph& glyph, Vec2 pen, Pixel color) const {
    const Vec2 scale = ScaleOf(placed.toWorld);
    const float wanted = std::clamp(glyph.fontSize * std::max(scale.x, scale.y), 1.0f, LargestGlyph);
    // Rounds up to the next quarter of a doubling, so that growing text reuses glyphs instead of
    // asking for a new size each frame. A wanted 50 becomes 2 to the power 5.75, about 53.8, and
    // is then drawn slightly shrunk. The limit applies before rounding, so 400 becomes about 431.
    const float pixelSize = std::exp2(std::ceil(std::log2(wanted) * GlyphSizesPerOctave) / GlyphSizesPerOctave);
    const Region region = atlas.ForGlyph(scene.GetFont(), glyph.styled.character, pixelSize, 0);
    const float unitsPerTexel = glyph.fontSize / pixelSize;
    const Vec2 corner = pen + region.bearing * unitsPerTexel;
    Brush(list, placed.toWorld, Edges::Hard, Texels::SeeThrough)
        .Fill({corner, corner + region.size * unitsPerTexel}, region, color);
  }

  DrawList& list;
  Atlas& atlas;
  const Scene& scene;
  const Placed& placed;
  const Graphic& graphic;
};

}  // namespace

const DrawList& Painter::Paint(const Scene& scene) {
  list.Clear();
  for (const Placed& placed : scene.Visible()) GraphicPainter(list, atlas, scene, placed).Paint();
  list.Seal();
  return list;
}

}  // namespace korvane
