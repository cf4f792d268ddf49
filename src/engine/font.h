#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace korvane {

// The coverage of one character at one size. Rows run from the top, as the rasteriser gives them.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  // From the pen on the baseline to the bitmap's left and top edges, in pixels.
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

// A scalable typeface. Measures are fractions of the font size and unhinted, so a layout holds at every scale.
class Font {
 public:
  // The bytes of the font file must outlive it.
  explicit Font(std::string_view file);
  ~Font();

  float Ascent() const;
  float Descent() const;
  float LineHeight() const;
  float Advance(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;
  // `shift` moves the character to the right by a fraction of a pixel.
  GlyphBitmap Rasterize(char32_t character, float pixelSize, float shift = 0) const;

 private:
  struct Face;
  std::unique_ptr<Face> face;
};

}  // namespace korvane
