#pragma once

#include "engine/node.h"
#include "story/face_bits.h"
#include "story/trust.h"

// The faces that a block can wear. Every measure follows the width of the body.
namespace korvane {

class Kit;

inline constexpr Color FaceInk = Color::Hex(0x281E3C);

// Shards for eyes and a letter for a mouth, as he collected them.
void PieceFace(const Kit& kit, const Node& holder, float width, const FaceBits& bits, Temper temper);
// The living face that those pieces melt into.
void OwnFace(const Kit& kit, const Node& holder, float width, Temper temper);
void SetEyesShut(const Node& holder, bool shut);

// Closed, smiling eyes and an open mouth, straight on the body.
void HappyFace(const Kit& kit, const Node& body);

}  // namespace korvane
