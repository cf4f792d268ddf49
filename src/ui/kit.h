#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/palette.h"
#include "engine/controls.h"
#include "engine/label.h"

// The factories that every screen is built with. Each makes the last child of `parent`, with its centre `at` that
// offset from the parent's centre. Nothing but buttons, sliders and screens takes presses.
namespace korvane {

class Sfx;

// No sprite draws a plain rectangle; one number for the size makes a square.
Node NewImage(std::string name, const Node& parent, Sprite sprite, Color color, Vec2 size, Vec2 at = {});
Node NewImage(std::string name, const Node& parent, Sprite sprite, Color color, float size, Vec2 at = {});
Node NewRect(std::string name, const Node& parent, Color color, Vec2 size, Vec2 at = {});
// Here `at` is a board point: it is measured from the bottom-left corner of `board`.
Node NewBoardImage(std::string name, const Node& board, Sprite sprite, Color color, float size, Vec2 at = {});
// An image that fills its parent and swallows the presses meant for what lies beneath.
Node NewScreen(std::string name, const Node& parent, Sprite sprite, Color color);
Label NewText(std::string name, const Node& parent, int size, Color color, Vec2 at = {});

// A soft halo that spreads `size` beyond an image.
const Node& Glow(const Node& image, Color color, float size);

// Activates a screen and puts it over its siblings.
void ShowInFront(const Node& screen);

// What shows through a dialog: a blurred picture of the game, and a tint over it. Both start out disabled.
struct Backdrop {
  Node blur;
  Node tint;
};
Backdrop NewBlur(const Node& screen);

// The coloured middle of an armored block view; none in a loose one.
Node CoreOf(const Node& block);
// Makes a block view look like a loose block of board colour `color`.
void StripArmor(const Node& block, int color);

// A button's image, together with its caption.
struct Button : Node {
  Label label;
};

// The parts of a slider. OnSlide brings them to life.
struct SliderView {
  Node node;
  Node fill;
  Node knob;
};
Slider OnSlide(const SliderView& view, std::function<void(float value)> changed);

// The shared sprites, and the factories that need them.
class Kit {
 public:
  explicit Kit(Sfx& sfx);

  const Sprite blockSprite;
  const Sprite panelSprite;
  const Sprite shineSprite;
  const Sprite circleSprite;

  // A rounded rectangle whose corners keep their radius at any size.
  Node NewPanel(std::string name, const Node& parent, Color color, Vec2 size, Vec2 at = {}) const;
  Node NewDisc(std::string name, const Node& parent, Color color, float diameter, Vec2 at = {}) const;
  // The view of a block of board colour 1..6.
  Node NewBlock(const Node& parent, int color, bool armored) const;
  // Makes the view of a loose block of that colour look armored.
  void AddArmor(const Node& block, int color) const;
  // Lays the highlight over a block image, and returns the highlight.
  Node AddShine(const Node& block) const;

  // A glowing button with a dark caption. It does nothing until OnClick, MakeButton or MakePressable is called on it.
  Button NewButton(const Node& parent, std::string text, Color color, Vec2 size, Vec2 at = {});
  // Likewise, but without the glow and with a white caption.
  Button NewPlainButton(const Node& parent, std::string text, int fontSize, Color color, Vec2 size, Vec2 at = {}) const;
  // A red button that shows a bin.
  Button NewTrash(const Node& parent, Vec2 at);
  SliderView NewSlider(const Node& parent, Vec2 at) const;

  // A click on `button` plays the click sound and then runs `action`. MakeButton is the silent form.
  const Node& OnClick(const Node& button, std::function<void()> action) const;

  // Gives every glowing button's halo the button's present colour, at the strength for that moment.
  void BreatheGlows(float time);

 private:
  Sfx& sfx;
  std::vector<Node> pulses;
};

}  // namespace korvane
