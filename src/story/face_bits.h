#pragma once

#include <array>

namespace korvane {

// The pieces of a face that the little block has collected so far.
struct FaceBits {
  // The board colour of the shard that each eye was made of; 0 for no eye.
  std::array<int, 2> eyes{};
  bool mouth = false;

  // The stored form: four bits for each eye, then one for the mouth. What is no colour is no eye.
  static FaceBits Decode(int bits);
  int Encode() const;

  bool HasBothEyes() const { return eyes[0] != 0 && eyes[1] != 0; }
  void AddEye(int color) { eyes[eyes[0] == 0 ? 0 : 1] = color; }

  friend bool operator==(const FaceBits&, const FaceBits&) = default;
};

}  // namespace korvane
