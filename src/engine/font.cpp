/*
 * Measures and draws characters through one FreeType face. Measures are read in the font's own
 * units and divided by the units per em, so they depend on no size set earlier. Rasterize does set
 * a size and a shift on the shared face, although it is const, so calls to it must not overlap.
 */
#include "engine/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace korvane {

struct Font::Face {
  // Closing the library closes its face too. This also runs when Font's constructor throws, as the
  // member is complete by then.
  ~Face() { FT_Done_FreeType(library); }

  FT_UInt Glyph(char32_t character) const { return FT_Get_Char_Index(face, character); }
  float Ems(FT_Pos units) const { return static_cast<float>(units) / face->units_per_EM; }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font(std::string_view file) : face(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0,
                         &face->face) != 0) {
    throw std::runtime_error("the interface font cannot be read");
  }
}

Font::~Font() = default;

float Font::Ascent() const {
  return face->Ems(face->face->ascender);
}
float Font::Descent() const {
  // FreeType counts the descender as negative below the baseline: -512 at 2048 units per em gives
  // 0.25.
  return face->Ems(-face->face->descender);
}
float Font::LineHeight() const {
  return face->Ems(face->face->height);
}

float Font::Advance(char32_t character) const {
  FT_Fixed advance = 0;
  // Unscaled, the advance comes in font units, as Ems expects, and not in 16.16 pixels.
  FT_Get_Advance(face->face, face->Glyph(character), FT_LOAD_NO_SCALE, &advance);
  return face->Ems(advance);
}

float Font::Kerning(char32_t left, char32_t right) const {
  FT_Vector kerning{};
  FT_Get_Kerning(face->face, face->Glyph(left), face->Glyph(right), FT_KERNING_UNSCALED, &kerning);
  return face->Ems(kerning.x);
}

GlyphBitmap Font::Rasterize(char32_t character, float pixelSize, float shift) const {
  constexpr int Subpixels = 64;
  // FreeType takes 64ths of a pixel here, so a shift of 0.25 becomes 16.
  FT_Vector offset{std::lround(shift * Subpixels), 0};
  FT_Set_Transform(face->face, nullptr, &offset);
  // A width of 0 follows the height, and a resolution of 0 means 72 dpi, where a point is a pixel:
  // 12.5 becomes 800.
  if (FT_Set_Char_Size(face->face, 0, std::lround(pixelSize * Subpixels), 0, 0) != 0 ||
      FT_Load_Char(face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
    return {};
  }
  const FT_GlyphSlot slot = face->face->glyph;
  GlyphBitmap glyph{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows), slot->bitmap_left,
                    slot->bitmap_top};
  for (int row = 0; row < glyph.height; ++row) {
    // The pitch can be larger than the width, so rows are copied one by one and end up without
    // padding.
    const auto* begin = slot->bitmap.buffer + row * slot->bitmap.pitch;
    glyph.coverage.insert(glyph.coverage.end(), begin, begin + glyph.width);
  }
  return glyph;
}

}  // namespace korvane
