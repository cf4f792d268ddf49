#pragma once

#include "engine/node.h"
#include "engine/routine.h"
#include "play/context.h"
#include "ui/kit.h"

namespace korvane {

// Blurs the screen behind a full-screen panel.
class Blur : Context {
 public:
  explicit Blur(const Context& context) : Context(context) {}

  // Keeps the panel invisible for the frame that is captured. A failed capture leaves it without its blur.
  Routine BlurBehind(Node panel, Backdrop backdrop);

 private:
  Texture CaptureBlurred();
};

}  // namespace korvane
