/*
 * Turns encoded picture bytes into bitmaps, and bitmaps into sprites or PNG files. Reading and
 * writing go through the same flip, so rows in memory stay bottom first. Colours become pixels
 * here, and textures get their picture numbers.
 */
#include "engine/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "base/numbers.h"

namespace korvane {
namespace {

constexpr int Channels = sizeof(Pixel);

// Picture files begin with the top row.
Bitmap UpsideDown(Bitmap bitmap) {
  // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
  }
  return bitmap;
}

}  // namespace

std::uint64_t TextureData::NewPicture() {
  // Atomic, so that threads asking at once get different numbers; the first is 1.
  static std::atomic<std::uint64_t> pictures = 0;
  return ++pictures;
}

Pixel Pixel::Of(Color color) {
  // A channel of 0.5 gives 127.5, which rounds to the even 128.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToEven(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Sprite MakeSprite(Bitmap bitmap, int border) {
  // Reads the pixels, so it must come before the bitmap is moved.
  const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
  return std::make_shared<const SpriteData>(SpriteData{std::move(bitmap), border, opaque});
}

Bitmap DecodePng(std::string_view bytes) {
  Bitmap bitmap;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                            &bitmap.width, &bitmap.height, nullptr, Channels),
      stbi_image_free);
  if (!decoded) return {};
  bitmap.pixels.resize(bitmap.width * bitmap.height);
  std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * Channels);
  return UpsideDown(std::move(bitmap));
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
  const Bitmap rows = UpsideDown(bitmap);
  return stbi_write_png(path.c_str(), rows.width, rows.height, Channels, rows.pixels.data(), 0) != 0;
}

}  // namespace korvane
