#pragma once

#include <string>

#include "engine/label.h"

namespace korvane {

class Keyboard;

// One line of typed text with a blinking caret. It takes the keyboard whenever it is shown.
class TextField {
 public:
  TextField() = default;
  // `label` shows the text, or the end of it that fits its width; `placeholder` shows while there is none.
  TextField(Label label, Label placeholder, int characterLimit);

  std::string Text() const;
  void Clear();

  // Its owner calls this once a frame. True when Enter was pressed; what was typed after that is dropped.
  bool Step(Keyboard& keyboard, float delta);

 private:
  void Refresh();

  Label label;
  Label placeholder;
  Node caret;
  int characterLimit = 0;
  std::u32string characters;
  float sinceEdit = 0;
};

}  // namespace korvane
