#pragma once

#include "base/layout.h"

// Where things stand on a screen face, in canvas units from its bottom-left corner.
namespace korvane {

inline constexpr float FloorY = 105;
// How near to the floor, or to a side of the face, the character's centre comes.
inline constexpr float FigureReach = Cell / 2;
inline constexpr float StandingY = FloorY + FigureReach;
// Half the board with its frame.
inline constexpr float BoardHalf = 478;

// The back grid lies exactly behind the board, so these hold on the front and on the back.
inline Vec2 BoardMiddle(Vec2 faceSize) {
  return faceSize / 2.0f + Vec2(0, BoardY);
}

inline Vec2 CellOnFace(Vec2 faceSize, GridPos cell) {
  return BoardMiddle(faceSize) - BoardSize / 2 + CellPos(cell);
}

// The x of one of `count` figures that line up across a face.
inline float PlaceInRow(int index, int count, float faceWidth) {
  constexpr float Margin = 130;
  return Margin + index * (faceWidth - 2 * Margin) / std::max(1, count - 1);
}

}  // namespace korvane
