#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

// Pictures in memory and on the graphics device. Row 0 is the bottom one.
namespace korvane {

// Eight bits a channel, straight alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  // Each channel is clamped to 0..1 and rounded, halves to even.
  static Pixel Of(Color color);

  friend bool operator==(Pixel, Pixel) = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  // `paint(x, y)` gives the Color of each pixel.
  template <typename Paint>
  static Bitmap Painted(int width, int height, Paint paint) {
    Bitmap bitmap{width, height, std::vector<Pixel>(width * height)};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) bitmap.At(x, y) = Pixel::Of(paint(x, y));
    }
    return bitmap;
  }

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  Pixel At(int x, int y) const { return pixels[y * width + x]; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// An empty bitmap when the bytes are no picture.
Bitmap DecodePng(std::string_view bytes);
bool WritePng(const Bitmap& bitmap, const std::string& path);

// A small picture that images share; the renderer packs it into its atlas.
struct SpriteData {
  Bitmap bitmap;
  // The width of the nine-slice border on every side, in pixels.
  int border = 0;
  bool opaque = false;
};
using Sprite = std::shared_ptr<const SpriteData>;

Sprite MakeSprite(Bitmap bitmap, int border = 0);

// A picture on the graphics device, made by Graphics and released with its last reference.
struct TextureData {
  TextureData(int width, int height) : width(width), height(height) {}
  virtual ~TextureData() = default;

  // A number that no other picture held by any texture has had, so that a frame can tell whether it shows the same.
  std::uint64_t Picture() const { return picture; }
  // The graphics device has changed its pixels.
  void Repainted() { picture = NewPicture(); }

  const int width;
  const int height;
  // Known to hide what it is drawn over, as a capture of the screen does.
  bool opaque = false;
  // In whole texels, the part outside which it is known to be transparent, such as where a 3D view has nothing.
  Rect content{Vec2(0), Vec2(width, height)};

 private:
  static std::uint64_t NewPicture();

  std::uint64_t picture = NewPicture();
};
using Texture = std::shared_ptr<TextureData>;

}  // namespace korvane
