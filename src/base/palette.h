/*
 * Gives the screens their colours as compile-time constants, so nothing has to be set up before
 * use. Most stand alone under a name, while a few form arrays that are read by index. BlockColor
 * links the board's colour numbers to the first of these arrays.
 */
#pragma once

#include <array>

#include "base/color.h"

// The named colours of every screen.
namespace korvane {

inline constexpr Color Red = Color::Hex(0xFF4D6D);
inline constexpr Color Orange = Color::Hex(0xFF9F1C);
inline constexpr Color Yellow = Color::Hex(0xFFD60A);
inline constexpr Color Green = Color::Hex(0x3DDC84);
inline constexpr Color Blue = Color::Hex(0x3A86FF);
inline constexpr Color Violet = Color::Hex(0xB16CFF);
// The order carries meaning, because BlockColor picks by position: swapping two entries swaps the
// looks of two board colours.
inline constexpr std::array Palette{Red, Orange, Yellow, Green, Blue, Violet};

// The look of board colour 1..6.
constexpr Color BlockColor(int color) {
  // Board colours count from 1 and the array from 0, so 1 gives Red and 6 gives Violet. The number
  // is not checked, so an empty cell's 0 must not get here.
  return Palette[color - 1];
}

inline constexpr Color PanelColor = Color::Hex(0x24154A);
inline constexpr Color SlotColor = Color::Hex(0x311F60);
inline constexpr Color Gold = Color::Hex(0xFFD60A);
// Repeats the digits of Gold; change both together, or tagged words stop matching the rest.
inline constexpr auto GoldHex = "FFD60A";  // for colour tags in texts
inline constexpr Color Steel = Color::Hex(0xB0BACC);

// The broken floor.
inline constexpr Color BorderBlack = Color::Hex(0x0C081A);
inline constexpr Color BorderGlint = Color::Hex(0xB0ACC8);

// The machine behind the board.
inline constexpr Color MetalDark = Color::Hex(0x1E1832);
inline constexpr Color MetalMid = Color::Hex(0x3A3256);
inline constexpr Color MetalLight = Color::Hex(0x605880);
inline constexpr Color Copper = Color::Hex(0xB06840);
inline constexpr Color Brass = Color::Hex(0xC4A04E);
inline constexpr Color Steel2 = Color::Hex(0x808496);
inline constexpr Color CellLit = Color::Hex(0x544296);
inline constexpr Color CellOff = Color::Hex(0x120C20);
inline constexpr Color Drained{0.55f, 0.55f, 0.6f};

// The metal puzzles.
inline constexpr Color PlateSteel = Color::Hex(0x969CAE);
inline constexpr Color Gunmetal = Color::Hex(0x5C6278);
inline constexpr Color BrassNut = Color::Hex(0xD6AC52);
inline constexpr Color SlotDark = Color::Hex(0x1E1836);
inline constexpr std::array PieceMetal{Color::Hex(0xC87A4C), Color::Hex(0xD8B45C), Color::Hex(0x8096C4),
                                       Color::Hex(0xB08C70)};
inline constexpr std::array WeldMetal{Color::Hex(0x6EAA96), Color::Hex(0xBA78AA), Color::Hex(0x788CC8)};

}  // namespace korvane
