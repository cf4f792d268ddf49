#pragma once

#include "engine/node.h"
#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

class Input;

// Stops play to explain armor, the first time that a slot is dealt an armored piece.
class ArmorCard : Context {
 public:
  ArmorCard(const Context& context, Input& input);

  bool WasRead() const;
  // Opens the card, pointing at a tray piece's view, as soon as play is at rest.
  Routine ArmorTutorial(Node piece);
  void Halt();

 private:
  void CloseArmorTutorial();

  Input& input;
};

}  // namespace korvane
