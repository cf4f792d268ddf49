#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "story/face_bits.h"
#include "story/story_context.h"
#include "story/trust.h"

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

  // Gives a body his face, for as long as that body exists.
  void Face(const Node& body);
  // Every frame: finds his block, and lets all his faces follow his temper and blink.
  void FaceAll();

 private:
  struct Look {
    FaceBits bits;
    Temper temper = Temper::Glad;
    bool living = false;

    friend bool operator==(const Look&, const Look&) = default;
  };

  struct Wearer {
    Node body;
    float blinkPhase = 0;
    Node holder;
    std::optional<Look> drawn;
    bool eyesShut = false;
  };

  void SaveFace();
  void Refresh(Wearer& wearer) const;

  FaceBits face;
  std::optional<float> meltAt;
  std::vector<Wearer> wearers;
};

}  // namespace korvane
