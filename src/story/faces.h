#pragma once

#include "engine/node.h"
#include "story/face_bits.h"
#include "story/story_context.h"

namespace korvane {

// The face that he has collected on this slot, kept up to date on every figure of him.
class Faces : StoryContext {
 public:
  explicit Faces(const StoryContext& context) : StoryContext(context) {}

  void LoadFace();
  const FaceBits& Bits() const { return face; }
  void AddEye(int color);
  // The pieces stay as they are for that long, and then melt into the living face.
  void AddMouth(float secondsToMelt);

  // Draws, replaces or animates the face of one body. Called every frame, it blinks.
  void Face(const Node& body);
  void FaceAll();

 private:
  void SaveFace();

  FaceBits face;
  std::optional<float> meltAt;
};

}  // namespace korvane
