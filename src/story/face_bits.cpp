/*
 * Packs a face into one integer and back, so that eyes 1 and 2 with a mouth are stored as 1 + 2 *
 * 16 + 256 = 289, while a negative number reads as a blank face.
 */
#include "story/face_bits.h"

#include "model/challenge.h"

namespace korvane {
namespace {

constexpr int BitsPerEye = 4;
constexpr int EyeMask = (1 << BitsPerEye) - 1;
constexpr int MouthBit = 1 << 2 * BitsPerEye;

int Eye(int bits) {
  const int color = bits & EyeMask;
  return color <= MaxColors ? color : 0;
}

}  // namespace

FaceBits FaceBits::Decode(int bits) {
  if (bits < 0) return {};
  return {.eyes = {Eye(bits), Eye(bits >> BitsPerEye)}, .mouth = bits >= MouthBit};
}

int FaceBits::Encode() const {
  return eyes[0] | eyes[1] << BitsPerEye | (mouth ? MouthBit : 0);
}

}  // namespace korvane
