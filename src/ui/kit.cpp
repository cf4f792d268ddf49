/*
 * Builds interface nodes in layers: a basic image gets a sprite, colour, size and place, and
 * panels, discs, blocks, buttons and sliders are put together from such images. A Kit makes its
 * sprites once and hands them to everything it builds. Glowing buttons are also remembered in a
 * list, which has to be stepped with the time for their halos to pulse.
 */
#include "ui/kit.h"

#include "audio/sfx.h"
#include "base/layout.h"
#include "ui/sprites.h"

namespace korvane {
namespace {

// Used both for building a loose block and for stripping an armored one, so that the two end up
// the same size.
constexpr float LooseBlockSize = 110;
constexpr float CoreSize = 0.4f * Cell;
constexpr float ButtonGlow = 22;
constexpr int ButtonFontSize = 56;

struct IconPart {
  Vec2 size;
  Vec2 at;
  Color color;
};

// Listed from back to front: each part becomes a later sibling than the one before, so the grooves
// must follow the body to show on it.
constexpr IconPart BinIcon[] = {
    {{26, 10}, {0, 46}, White},   // handle
    {{78, 12}, {0, 32}, White},   // lid
    {{60, 72}, {0, -16}, White},  // body
    {{8, 48}, {-13, -16}, Red},   // grooves
    {{8, 48}, {13, -16}, Red},
};

}  // namespace

Node NewImage(std::string name, const Node& parent, Sprite sprite, Color color, Vec2 size, Vec2 at) {
  return parent.NewChild(std::move(name)).SetImage(std::move(sprite), color).SetSize(size).SetPosition(at);
}

Node NewImage(std::string name, const Node& parent, Sprite sprite, Color color, float size, Vec2 at) {
  return NewImage(std::move(name), parent, std::move(sprite), color, Vec2(size), at);
}

Node NewRect(std::string name, const Node& parent, Color color, Vec2 size, Vec2 at) {
  return NewImage(std::move(name), parent, nullptr, color, size, at);
}

Node NewBoardImage(std::string name, const Node& board, Sprite sprite, Color color, float size, Vec2 at) {
  return NewImage(std::move(name), board, std::move(sprite), color, size).Anchor(BottomLeft, at);
}

Node NewScreen(std::string name, const Node& parent, Sprite sprite, Color color) {
  return parent.NewChild(std::move(name)).SetImage(std::move(sprite), color).Stretch().SetPointerTarget();
}

Label NewText(std::string name, const Node& parent, int size, Color color, Vec2 at) {
  const Label label = Label::New(std::move(name), parent, size, color);
  label.SetPosition(at);
  return label;
}

const Node& Glow(const Node& image, Color color, float size) {
  return image.SetShadow({.color = color, .size = size, .additive = true});
}

void ShowInFront(const Node& screen) {
  screen.SetActive(true).BringToFront();
}

// Braced initialisers run in the order written, so the tint becomes the later sibling and covers
// the blur. Swapping them would swap the layers.
Backdrop NewBlur(const Node& screen) {
  return {
      .blur = screen.NewChild("Blur").SetImage(nullptr, White).Stretch().SetEnabled(false),
      .tint = screen.NewChild("Tint").SetImage(nullptr, Black.WithAlpha(0.75f)).Stretch().SetEnabled(false),
  };
}

Node CoreOf(const Node& block) {
  return block.Find("Core");
}

// Reverses AddArmor, and expects the core that it made. The colour has to be passed in because the
// block's own image is steel while it is armored.
void StripArmor(const Node& block, int color) {
  CoreOf(block).Destroy();
  block.SetColor(BlockColor(color)).SetSize(Vec2(LooseBlockSize));
}

Slider OnSlide(const SliderView& view, std::function<void(float)> changed) {
  return {view.node, view.fill, view.knob, std::move(changed)};
}

Kit::Kit(Sfx& sfx)
    : blockSprite(MakeRounded(128, 26, true)),
      panelSprite(MakeRounded(64, 24, false)),
      shineSprite(MakeShine(128, 26)),
      circleSprite(MakeRounded(64, 32, false)),
      sfx(sfx) {}

Node Kit::NewPanel(std::string name, const Node& parent, Color color, Vec2 size, Vec2 at) const {
  return NewImage(std::move(name), parent, panelSprite, color, size, at).SetSliced();
}

Node Kit::NewDisc(std::string name, const Node& parent, Color color, float diameter, Vec2 at) const {
  return NewImage(std::move(name), parent, circleSprite, color, diameter, at);
}

Node Kit::NewBlock(const Node& parent, int color, bool armored) const {
  const Node block = NewImage("Block", parent, blockSprite, BlockColor(color), LooseBlockSize);
  if (armored) AddArmor(block, color);
  AddShine(block);
  return block;
}

// The block's image turns into a steel frame that fills the whole cell, and its colour moves to a
// core 0.4 of a cell wide.
void Kit::AddArmor(const Node& block, int color) const {
  block.SetColor(Steel).SetSize(Vec2(Cell));
  // A block that is already finished has its shine by now, so the core is sent beneath it.
  // NewBlock adds the armor first and gets the same layering.
  NewImage("Core", block, panelSprite, BlockColor(color), CoreSize).SendToBack();
}

Node Kit::AddShine(const Node& block) const {
  // Stretched over the block instead of sized, so it keeps covering the block when armor is added
  // or stripped and the size changes.
  return block.NewChild("Shine").SetImage(shineSprite, White).Stretch();
}

Button Kit::NewButton(const Node& parent, std::string text, Color color, Vec2 size, Vec2 at) {
  const Button button = NewPlainButton(parent, std::move(text), ButtonFontSize, color, size, at);
  button.label.SetColor(PanelColor);
  // The list keeps its own handle to the button. Nothing has to unregister it: BreatheGlows drops
  // it once the node is gone.
  pulses.push_back(Glow(button, color, ButtonGlow));
  return button;
}

Button Kit::NewPlainButton(const Node& parent, std::string text, int fontSize, Color color, Vec2 size, Vec2 at) const {
  const Node image = NewPanel("Button", parent, color, size, at).SetPointerTarget();
  return {image, NewText("Label", image, fontSize, White).SetText(std::move(text))};
}

Button Kit::NewTrash(const Node& parent, Vec2 at) {
  const Button button = NewButton(parent, "", Red, {140, 200}, at);
  for (const IconPart& part : BinIcon) NewRect("Icon", button, part.color, part.size, part.at);
  return button;
}

SliderView Kit::NewSlider(const Node& parent, Vec2 at) const {
  // The bar and the fill share these anchors and so line up. They take the middle 36% of the
  // height, which is 36 of the slider's 100 units.
  constexpr Vec2 BarMin{0, 0.32f};
  constexpr Vec2 BarMax{1, 0.68f};
  constexpr float KnobWidth = 90;

  const Node slider = parent.NewChild("Slider").SetSize({760, 100}).SetPosition(at);
  NewPanel("Bar", slider, Steel, {}).SetAnchors(BarMin, BarMax).SetPointerTarget();
  const Node fillArea = slider.NewChild("Fill Area").SetAnchors(BarMin, BarMax).SetSize({});
  // Narrower than the slider by one knob, 670 of 760 units, so that a knob centred on either end
  // of this area still lies within the slider.
  const Node handleArea = slider.NewChild("Handle Area").Stretch().SetSize({-KnobWidth, 0});
  return {
      .node = slider,
      .fill = NewPanel("Fill", fillArea, Green, {}),
      .knob = NewPanel("Knob", handleArea, White, {KnobWidth, 0}).SetPointerTarget(),
  };
}

const Node& Kit::OnClick(const Node& button, std::function<void()> action) const {
  // The handler holds a reference to the Sfx and not to the Kit, so it is the Sfx that has to
  // outlive the button.
  return MakeButton(button, [&sfx = sfx, action = std::move(action)] {
    sfx.Play(Sound::Click);
    action();
  });
}

void Kit::BreatheGlows(float time) {
  // One breath takes two seconds: the strength is 0.6 at time 0, 0.33 at 1 and 0.6 again at 2.
  const float strength = Lerp(0.33f, 0.6f, (std::cos(Pi * time) + 1) / 2);
  // Destroyed nodes test as false, and they have to go before the loop below asks them anything.
  std::erase_if(pulses, [](const Node& button) { return !button; });
  for (const Node& button : pulses) {
    if (button.IsShown()) button.SetShadowColor(button.GetColor().WithAlpha(strength));
  }
}

}  // namespace korvane
