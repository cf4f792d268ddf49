#pragma once

#include <array>

#include "engine/spring.h"
#include "engine/text_field.h"
#include "store/keys.h"
#include "ui/kit.h"

// The screens that are built once, as the nodes that the game drives. Captions are left empty and buttons unbound:
// whoever owns an operation writes its texts and binds its button. A panel's own opacity fades all of it.
namespace korvane {

class Resources;
class Scene;

// The texts and buttons around the board.
struct HudView {
  Label topText;
  Label scoreText;
  Spring scorePop;
  Label timerText;
  Label tiltText;
  Label hintText;
  Label popupText;
  Node logBox;
  Label logText;
  Button menuButton;
  Button saveButton;
};

// The card that states a level's goal and fills up as it is neared.
struct GoalView {
  Node pill;
  // Its place among the root's children while it lies in the heads-up display.
  int index = 0;
  // SetProgress sizes it.
  Node fill;
  Label text;
  Node dim;
};

struct BubbleView {
  Node panel;
  Node tail;
  Label text;
};

// What a level or a run ends on.
struct EndView {
  Node panel;
  Backdrop backdrop;
  Label title;
  Label text;
  Node rewardPanel;
  Label rewardText;
  Spring rewardPop;
  Button mainButton;
  Button menuButton;
  // Already bound: the panel is invisible while it is held.
  Button hideButton;
};

struct AskView {
  Node panel;
  Backdrop backdrop;
  Label title;
  Label text;
  Button yes;
  Button no;
};

// The card that explains armored pieces.
struct ArmorView {
  Node panel;
  // It points down, as long as its rectangle: the tip is anchored to the bottom of the screen, the tail to the middle.
  Node arrow;
  Label title;
  Label text;
  Button ok;
};

struct UpdateView {
  Node panel;
  Label text;
  Node bar;
  // SetProgress sizes it.
  Node fill;
  Button first;
  Button second;
};

// The tutorials' hand, pivoted at its fingertip. Its arrow points right.
struct HandView {
  Node image;
  Node arrow;
};

// The menu of an open slot. Its panel holds all the other menus.
struct SlotMenuView {
  Node panel;
  Label title;
  Button challenges;
  Button story;
  Button endless;
  Spring endlessSlide;
  Button previousMode;
  Button nextMode;
  Button back;
};

// What both pages of the options have.
struct OptionsPage {
  Node panel;
  Button generalTab;
  Button soundTab;
  Button back;
};

struct OptionsView {
  OptionsPage general;
  Button hapticsToggle;
  Button statsToggle;

  OptionsPage sound;
  Label musicText;
  SliderView musicSlider;
  Label effectsText;
  SliderView effectsSlider;
};

struct HomeView {
  Node panel;
  std::array<Button, Slots> slots;
  std::array<Button, Slots> trash;
  Button language;
  Button options;
};

// Asks for the name of a new slot.
struct NameView {
  Node panel;
  Label title;
  TextField field;
  Button ok;
  Button cancel;
};

// Asks before a slot is deleted.
struct ConfirmView {
  Node panel;
  Label title;
  Label text;
  Button yes;
  Button no;
};

struct Screens {
  Node root;
  // The gradient behind the game and the menus.
  Sprite gradient;

  // Holds the board, and swings when `shake` is bumped.
  Node playArea;
  Spring shake;
  Node boardPanel;
  // Pivoted at its bottom-left corner, so that its local points are board points.
  Node board;
  // The landing preview, with room for the largest piece.
  std::array<Node, 9> ghosts;

  HudView hud;
  GoalView goal;
  BubbleView bubble;
  EndView end;
  AskView ask;
  ArmorView armor;
  UpdateView update;
  HandView hand;

  SlotMenuView menu;
  OptionsView options;
  HomeView home;
  NameView name;
  ConfirmView confirm;
};

// Leaves the end panel and the menus active, and every other panel hidden.
Screens BuildUI(Scene& scene, Kit& kit, const Resources& resources, const std::string& version);

// Makes the fill of the goal card or of the update bar cover that share of it, from the left.
void SetProgress(const Node& fill, float progress);

}  // namespace korvane
