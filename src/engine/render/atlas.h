#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace korvane {

class Font;

// A part of a picture where a linear filter reads one and the same texel, or rows of one opaque texel each that change
// evenly from its bottom to its top, so that it can be drawn without reading texels.
struct Uniform {
  // As fractions of the picture.
  Rect part;
  // Premultiplied: at its bottom, and at its top, between which its rows change evenly. The same where it is all one
  // texel.
  Pixel texel;
  Pixel top;
  // Where the atlas that holds the picture has plain white.
  Vec2 whiteUv;
  // Of a picture cut in nine, whether the cell in the middle of each side reads as this texel too, to within a level:
  // the side at its first rows, at its first columns, at its last columns and at its last rows.
  std::array<bool, 4> sides{};
};

// A picture's place in a texture.
struct Region {
  Rect uv;
  // In texels.
  Vec2 size{1};
  // For a glyph, from the pen to its bottom-left corner.
  Vec2 bearing{0};
  // The largest such part about the middle of a sprite's or a shadow's picture, if it has one.
  std::optional<Uniform> core;
  // As fractions of the picture, the part of a sprite's or a shadow's picture beyond which every texel is clear.
  Rect content{Vec2(0), Vec2(1)};
  // As fractions of the picture, parts about the middle of a sprite's picture where a linear filter reads only opaque
  // texels: the first `opaqueParts` of these.
  std::array<Rect, 3> opaque{};
  int opaqueParts = 0;

  std::span<const Rect> OpaqueParts() const { return std::span(opaque).first(opaqueParts); }
};

// Keeps sprites, shadows and glyphs in one texture, each at the size at which it is needed. It holds no pixels: what
// it packs goes to the draw list as patches. When it is full it starts again, larger if it may be, so a region must
// be drawn before the next one is asked for.
class Atlas {
 public:
  // Enough for a small window's first screen. The largest takes a software driver as long to clear as the game
  // takes to start.
  static constexpr int FirstSize = 512;
  static constexpr int LargestSize = 2048;
  // The texels by which a shadow reaches beyond its shape.
  static constexpr int ShadowSpread = 8;

  explicit Atlas(DrawList& list);
  ~Atlas();

  // The sprite, reduced so that it does not shimmer when it is drawn about `pixels` large. No sprite is plain white.
  Region ForSprite(const Sprite& sprite, Vec2 pixels);
  // Plain white, which is in the atlas from its start: asking for it never starts the atlas again.
  Region White();
  // The blurred shape of the sprite drawn `size` texels large, nine-sliced unless `texelsPerUnit` is none.
  Region ForShadow(const Sprite& sprite, glm::ivec2 size, std::optional<float> texelsPerUnit);
  // `shift` is the pen's distance from the pixel grid, in 0..1.
  Region ForGlyph(const Font& font, char32_t character, float pixelSize, float shift);

 private:
  enum class Kind { Image, Shadow, Glyph };

  struct Key {
    Kind kind;
    const void* source;
    std::array<int, 3> variant;

    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Region region;
    // Keeps the key's address from coming to mean another sprite.
    Sprite sprite;
  };
  class Packer;

  const Region* Find(const Key& key) const;
  Region Add(const Key& key, const Bitmap& bitmap, const Sprite& sprite, Vec2 bearing = Vec2(0),
             std::optional<Uniform> core = std::nullopt, const Rect& content = {Vec2(0), Vec2(1)},
             std::span<const Rect> opaque = {});
  // The packer, made with the white when it is first needed: patches sent before the first frame would be lost.
  Packer& Ready();
  void Start(int newSide);

  DrawList& list;
  int side = FirstSize;
  std::unique_ptr<Packer> packer;
  std::unordered_map<Key, Entry, KeyHash> entries;
  Region white;
};

}  // namespace korvane
