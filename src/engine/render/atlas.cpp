#include "engine/render/atlas.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <stb_rect_pack.h>

#include <bit>
#include <cmath>
#include <cstdlib>

#include "engine/font.h"
#include "engine/render/filters.h"
#include "engine/render/nine_slice.h"

namespace korvane {
namespace {

// A smooth edge reads up to one texel beyond its picture, and the filter one more.
constexpr int Gutter = 2;
constexpr float LargestPicture = Atlas::LargestSize / 2.0f;
// Sprites are kept at sizes this far apart, close enough for a linear filter to bridge.
constexpr float ReductionStep = std::numbers::sqrt2_v<float>;
// Glyphs that differ by less than one step in size or shift share a picture.
constexpr float SizeStepsPerPixel = 64;
constexpr float ShiftSteps = 4;

constexpr Pixel OpaqueWhite{255, 255, 255, 255};

// Below this many texels a part is too small to be worth drawing on its own.
constexpr int SmallestCore = 4;

template <typename Test>
bool AllPass(glm::ivec2 min, glm::ivec2 max, const Test& test) {
  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      if (!test(x, y)) return false;
    }
  }
  return true;
}

// The rectangle of texels about the middle that all pass a test: as wide as the middle row and column allow, then
// narrowed on every side until its edges, and then all of it, pass. As fractions of the picture, from the middle of
// its first texel to the middle of its last, where a linear filter reads no other.
template <typename Test>
std::optional<Rect> PartAboutTheMiddle(const Bitmap& picture, const Test& test) {
  const glm::ivec2 middle(picture.width / 2, picture.height / 2);
  if (!test(middle.x, middle.y)) return std::nullopt;
  glm::ivec2 min = middle;
  glm::ivec2 max = middle;
  while (min.x > 0 && test(min.x - 1, middle.y)) --min.x;
  while (max.x + 1 < picture.width && test(max.x + 1, middle.y)) ++max.x;
  while (min.y > 0 && test(middle.x, min.y - 1)) --min.y;
  while (max.y + 1 < picture.height && test(middle.x, max.y + 1)) ++max.y;
  const auto edgesPass = [&] {
    return AllPass(min, {max.x, min.y}, test) && AllPass({min.x, max.y}, max, test) &&
           AllPass(min, {min.x, max.y}, test) && AllPass({max.x, min.y}, max, test);
  };
  while (glm::all(glm::greaterThanEqual(max - min, glm::ivec2(SmallestCore))) && !edgesPass()) {
    ++min;
    --max;
  }
  if (glm::any(glm::lessThan(max - min, glm::ivec2(SmallestCore))) || !AllPass(min, max, test)) return std::nullopt;
  const Vec2 size(picture.width, picture.height);
  const Rect part{(Vec2(min) + 0.5f) / size, (Vec2(max) + 0.5f) / size};
  if (!part.Contains(Vec2(0.5f))) return std::nullopt;
  return part;
}

// The largest part about the middle where all texels are alike.
std::optional<Uniform> UniformCore(const Bitmap& picture) {
  const Pixel texel = picture.At(picture.width / 2, picture.height / 2);
  const std::optional<Rect> part = PartAboutTheMiddle(picture, [&](int x, int y) { return picture.At(x, y) == texel; });
  if (!part) return std::nullopt;
  return Uniform{*part, texel, texel, Vec2(0)};
}

// Rows about the middle that are each one opaque texel from edge to edge, changing evenly from the first to the last,
// to within a level. The atlas extrudes a picture's edges, so a linear filter reads the rows' texels out to them.
std::optional<Uniform> EvenRows(const Bitmap& picture) {
  const auto isPlain = [&](int row) {
    const Pixel first = picture.At(0, row);
    return first.a == 255 &&
           AllPass({0, row}, {picture.width - 1, row}, [&](int x, int y) { return picture.At(x, y) == first; });
  };
  const auto isEven = [&](int low, int high) {
    const Pixel bottom = picture.At(0, low);
    const Pixel top = picture.At(0, high);
    for (int row = low + 1; row < high; ++row) {
      const float along = static_cast<float>(row - low) / static_cast<float>(high - low);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
        const float even = std::lerp(static_cast<float>(bottom.*channel), static_cast<float>(top.*channel), along);
        if (std::abs(picture.At(0, row).*channel - even) > 1) return false;
      }
    }
    return true;
  };
  int low = picture.height / 2;
  int high = low;
  if (!isPlain(low)) return std::nullopt;
  for (bool grown = true; grown;) {
    grown = false;
    if (low > 0 && isPlain(low - 1) && isEven(low - 1, high)) {
      --low;
      grown = true;
    }
    if (high + 1 < picture.height && isPlain(high + 1) && isEven(low, high + 1)) {
      ++high;
      grown = true;
    }
  }
  if (high - low < SmallestCore) return std::nullopt;
  const auto height = static_cast<float>(picture.height);
  return Uniform{
      {{0, (low + 0.5f) / height}, {1, (high + 0.5f) / height}}, picture.At(0, low), picture.At(0, high), Vec2(0)};
}

// The rows about the middle that are opaque as far as the middle row is, or with `axis` 1 the columns.
std::optional<Rect> OpaqueBand(const Bitmap& picture, int axis) {
  // Along the band and across it.
  const auto flip = [&](glm::ivec2 v) { return axis == 0 ? v : glm::ivec2(v.y, v.x); };
  const glm::ivec2 length = flip({picture.width, picture.height});
  const auto opaque = [&](int along, int across) {
    const glm::ivec2 texel = flip({along, across});
    return picture.At(texel.x, texel.y).a == 255;
  };
  const glm::ivec2 middle = length / 2;
  if (!opaque(middle.x, middle.y)) return std::nullopt;
  glm::ivec2 min = middle;
  glm::ivec2 max = middle;
  while (min.x > 0 && opaque(min.x - 1, middle.y)) --min.x;
  while (max.x + 1 < length.x && opaque(max.x + 1, middle.y)) ++max.x;
  const auto rowOpaque = [&](int row) { return AllPass({min.x, row}, {max.x, row}, opaque); };
  while (min.y > 0 && rowOpaque(min.y - 1)) --min.y;
  while (max.y + 1 < length.y && rowOpaque(max.y + 1)) ++max.y;
  if (glm::any(glm::lessThan(max - min, glm::ivec2(SmallestCore)))) return std::nullopt;
  const Vec2 low = (Vec2(min) + 0.5f) / Vec2(length);
  const Vec2 high = (Vec2(max) + 0.5f) / Vec2(length);
  return axis == 0 ? Rect{low, high} : Rect{{low.y, low.x}, {high.y, high.x}};
}

// The largest opaque part about the middle, and the widest and the tallest.
std::vector<Rect> OpaquePartsOf(const Bitmap& picture) {
  std::vector<Rect> parts;
  const auto add = [&](std::optional<Rect> part) {
    if (part && std::ranges::find(parts, *part) == parts.end()) parts.push_back(*part);
  };
  add(PartAboutTheMiddle(picture, [&](int x, int y) { return picture.At(x, y).a == 255; }));
  add(OpaqueBand(picture, 0));
  add(OpaqueBand(picture, 1));
  return parts;
}

// The texels that a linear filter reads for the points from `from` to `to`, as fractions of `length` texels.
std::pair<int, int> TexelsRead(float from, float to, int length) {
  return {std::max(static_cast<int>(std::floor(from * length - 0.5f)), 0),
          std::min(static_cast<int>(std::floor(to * length - 0.5f)) + 1, length - 1)};
}

// A side's middle cell is often all of the core's texel, but for the corners beside it, whose texels the filter reads
// near its ends. Those that differ by a level at most put no pixel more than a level or two off.
std::array<bool, 4> PlainSides(const Bitmap& picture, Vec2 border, Pixel texel) {
  const auto near = [&](int x, int y) {
    const Pixel other = picture.At(x, y);
    return std::abs(other.r - texel.r) <= 1 && std::abs(other.g - texel.g) <= 1 && std::abs(other.b - texel.b) <= 1 &&
           std::abs(other.a - texel.a) <= 1;
  };
  const auto plain = [&](Vec2 from, Vec2 to) {
    const auto [minX, maxX] = TexelsRead(from.x, to.x, picture.width);
    const auto [minY, maxY] = TexelsRead(from.y, to.y, picture.height);
    for (int y = minY; y <= maxY; ++y) {
      for (int x = minX; x <= maxX; ++x) {
        if (!near(x, y)) return false;
      }
    }
    return true;
  };
  const Vec2 far = 1.0f - border;
  return {plain({border.x, 0}, {far.x, border.y}), plain({0, border.y}, {border.x, far.y}),
          plain({far.x, border.y}, {1, far.y}), plain({border.x, far.y}, {far.x, 1})};
}

// The smallest rectangle of texels outside which all are clear, or none where all of them are.
Rect ContentOf(const Bitmap& picture) {
  glm::ivec2 min(picture.width, picture.height);
  glm::ivec2 max(0);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y) == Pixel{}) continue;
      min = glm::min(min, glm::ivec2(x, y));
      max = glm::max(max, glm::ivec2(x + 1, y + 1));
    }
  }
  const Vec2 size(picture.width, picture.height);
  if (glm::any(glm::greaterThanEqual(min, max))) return {Vec2(0.5f), Vec2(0.5f)};
  return {Vec2(min) / size, Vec2(max) / size};
}

int ReducedLength(int length, float pixels) {
  float reduced = std::min(static_cast<float>(length), LargestPicture);
  while (reduced >= ReductionStep * std::max(pixels, 1.0f)) reduced /= ReductionStep;
  return RoundToEven(reduced);
}

Bitmap ShapeOf(const Sprite& sprite, glm::ivec2 size, float border) {
  if (!sprite) return {size.x, size.y, std::vector(size.x * size.y, OpaqueWhite)};
  const Bitmap& picture = sprite->bitmap;
  if (border <= 0) return Reduced(picture, size);

  const Vec2 pictureSize(picture.width, picture.height);
  const NineSlice slices(Vec2(size) * (sprite->border / border), pictureSize, static_cast<float>(sprite->border));
  const auto source = [&](int axis, int texel) {
    const float at = slices.PictureAt(axis, (texel + 0.5f) / size[axis]);
    return static_cast<int>(std::min(at * pictureSize[axis], pictureSize[axis] - 1));
  };
  Bitmap shape{size.x, size.y};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) shape.pixels.push_back(picture.At(source(0, x), source(1, y)));
  }
  return shape;
}

// With a clear pixel all around, so that its edge fades out when it is scaled or turned.
Bitmap PictureOf(const GlyphBitmap& glyph) {
  Bitmap picture{glyph.width + 2, glyph.height + 2};
  picture.pixels.resize(picture.width * picture.height);
  for (int row = 0; row < glyph.height; ++row) {
    for (int x = 0; x < glyph.width; ++x) {
      const std::uint8_t coverage = glyph.coverage[row * glyph.width + x];
      picture.At(x + 1, glyph.height - row) = {coverage, coverage, coverage, coverage};
    }
  }
  return picture;
}

}  // namespace

class Atlas::Packer {
 public:
  explicit Packer(int side) : skyline(side) { stbrp_init_target(&context, side, side, skyline.data(), side); }

  std::optional<glm::ivec2> Place(const Bitmap& bitmap) {
    stbrp_rect rect{.w = bitmap.width, .h = bitmap.height};
    if (!stbrp_pack_rects(&context, &rect, 1)) return std::nullopt;
    return glm::ivec2(rect.x, rect.y);
  }

 private:
  stbrp_context context;
  std::vector<stbrp_node> skyline;
};

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<const void*>()(key.source);
  for (const int part : key.variant) hash = hash * 1000003 + part;
  return hash;
}

Atlas::Atlas(DrawList& list) : list(list) {}

Atlas::~Atlas() = default;

Region Atlas::ForSprite(const Sprite& sprite, Vec2 pixels) {
  if (!sprite) return White();
  const glm::ivec2 size(ReducedLength(sprite->bitmap.width, pixels.x), ReducedLength(sprite->bitmap.height, pixels.y));
  const Key key{Kind::Image, sprite.get(), {size.x, size.y}};
  if (const Region* region = Find(key)) return *region;
  const Bitmap reduced = Reduced(Premultiplied(sprite->bitmap), size);
  std::optional<Uniform> core = UniformCore(reduced);
  if (core && sprite->border > 0) {
    const Vec2 border = Vec2(static_cast<float>(sprite->border)) / Vec2(sprite->bitmap.width, sprite->bitmap.height);
    core->sides = PlainSides(reduced, border, core->texel);
  }
  if (!core) core = EvenRows(reduced);
  return Add(key, reduced, sprite, Vec2(0), core, ContentOf(reduced), OpaquePartsOf(reduced));
}

Region Atlas::White() {
  Ready();
  return white;
}

Region Atlas::ForShadow(const Sprite& sprite, glm::ivec2 size, std::optional<float> texelsPerUnit) {
  const int border = sprite && texelsPerUnit ? RoundToEven(sprite->border * *texelsPerUnit) : 0;
  const Key key{Kind::Shadow, sprite.get(), {size.x, size.y, border}};
  if (const Region* region = Find(key)) return *region;
  const Bitmap shadow = BlurredSilhouette(ShapeOf(sprite, size, static_cast<float>(border)), ShadowSpread);
  return Add(key, shadow, sprite, Vec2(0), UniformCore(shadow), ContentOf(shadow));
}

Region Atlas::ForGlyph(const Font& font, char32_t character, float pixelSize, float shift) {
  const int sizeStep = RoundToEven(pixelSize * SizeStepsPerPixel);
  const int shiftStep = RoundToEven(shift * ShiftSteps);
  const Key key{Kind::Glyph, &font, {static_cast<int>(character), sizeStep, shiftStep}};
  if (const Region* region = Find(key)) return *region;
  const GlyphBitmap glyph = font.Rasterize(character, sizeStep / SizeStepsPerPixel, shiftStep / ShiftSteps);
  return Add(key, PictureOf(glyph), nullptr, Vec2(glyph.left, glyph.top - glyph.height) - 1.0f);
}

Atlas::Packer& Atlas::Ready() {
  if (!packer) Start(side);
  return *packer;
}

void Atlas::Start(int newSide) {
  if (packer) list.RestartAtlas(newSide);
  side = newSide;
  entries.clear();
  packer = std::make_unique<Packer>(side);
  white = Add({Kind::Image, nullptr, {1, 1}}, {1, 1, {OpaqueWhite}}, nullptr, Vec2(0), std::nullopt, {Vec2(0), Vec2(1)},
              std::array{Rect{Vec2(0), Vec2(1)}});
}

const Region* Atlas::Find(const Key& key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second.region;
}

Region Atlas::Add(const Key& key, const Bitmap& bitmap, const Sprite& sprite, Vec2 bearing, std::optional<Uniform> core,
                  const Rect& content, std::span<const Rect> opaque) {
  Bitmap padded = Extruded(bitmap, Gutter);
  std::optional<glm::ivec2> origin = Ready().Place(padded);
  if (!origin) {
    const unsigned needed = std::max({2 * side, padded.width, padded.height});
    Start(std::min<int>(std::bit_ceil(needed), LargestSize));
    origin = packer->Place(padded).value();
  }
  list.Add(Patch{*origin, std::move(padded)});

  const Vec2 corner(*origin + Gutter);
  const Vec2 size(bitmap.width, bitmap.height);
  if (core) core->whiteUv = white.uv.Center();
  Region region{{corner / Vec2(side), (corner + size) / Vec2(side)}, size, bearing, core, content};
  region.opaqueParts = static_cast<int>(std::min(opaque.size(), region.opaque.size()));
  std::ranges::copy(opaque.first(region.opaqueParts), region.opaque.begin());
  entries.emplace(key, Entry{region, sprite});
  return region;
}

}  // namespace korvane
