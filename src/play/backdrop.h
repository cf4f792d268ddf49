#pragma once

#include "engine/node.h"
#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

// Blurs the screen behind a full-screen panel.
class Backdrop : Context {
 public:
  explicit Backdrop(const Context& context) : Context(context) {}

  // Keeps the panel invisible for the frame that is captured. A failed capture leaves it without its blur.
  Routine BlurBehind(Node panel, Node blur, Node tint);

 private:
  void CaptureBlurred();

  Texture blurTexture;
};

}  // namespace korvane
