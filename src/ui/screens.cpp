/*
 * Creates the interface's nodes once and returns their handles in one Screens value, for other
 * code to fill and drive. BuildUI calls the helpers in drawing order: later children of the root
 * lie in front, so moving a call changes what covers what. Some helpers return a view of their
 * own, while BuildScore, BuildCornerButtons and BuildMessages each fill a part of the same
 * HudView. BuildPlayArea and BuildMessages read the root from the partly filled Screens, so it has
 * to be stored there first.
 */
#include "ui/screens.h"

#include "base/layout.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "ui/menu_screens.h"
#include "ui/sprites.h"

namespace korvane {
namespace {

constexpr Color SkyColor = Color::Hex(0x34166E);
constexpr Color GroundColor = Color::Hex(0x120A2A);
constexpr Color GoalColor = Color::Hex(0x4A328C);
constexpr Color ProgressColor = Color::Hex(0x18804E);
constexpr Color FaintWhite = White.WithAlpha(0.6f);
constexpr Oscillator Pop{.damping = 0.2f, .frequency = 6};

// The panel's own size is zero, so its extent comes from the anchors that SetProgress gives it, at
// first none of the bar's width.
Node NewFill(const Kit& kit, const Node& bar, Color color) {
  const Node fill = kit.NewPanel("Fill", bar, color, {});
  SetProgress(fill, 0);
  return fill;
}

void BuildScore(HudView& hud, const Node& root) {
  // A long record would otherwise run under the corner buttons.
  hud.topText = NewText("Top", root, 44, FaintWhite).Fit({610, 60});
  hud.topText.Anchor(TopCenter, {0, -110});
  hud.scoreText = NewText("Score", root, 104, White);
  hud.scoreText.Anchor(TopCenter, {0, -195});
  hud.scorePop = Spring::OfScale(hud.scoreText, Pop);
}

// The fields are initialised in the order written, so the index is read before the dim exists.
// Behind the pill lie the background and the two score texts, which makes the index 3 if the root
// starts out empty. The dim is a later child of the root and covers the pill when shown, unless
// their order is changed.
GoalView BuildGoal(const Kit& kit, const Node& root) {
  const Node pill = kit.NewPanel("Goal", root, GoalColor, GoalCard, {0, 640});
  return {
      .pill = pill,
      .index = pill.SiblingIndex(),
      .fill = NewFill(kit, pill, ProgressColor),
      .text = NewText("Label", pill, 56, Gold).Fit(GoalLabel),
      .dim = NewScreen("GoalDim", root, nullptr, Transparent).SetActive(false),
  };
}

// Centred 125 and 90 in from its corner, a button of 190 by 80 leaves 30 free at the side and 50
// at the top.
void BuildCornerButtons(HudView& hud, Kit& kit, const Node& root) {
  constexpr Vec2 Size{190, 80};
  hud.menuButton = kit.NewButton(root, "MENU", SlotColor, Size);
  hud.menuButton.Anchor(TopLeft, {125, -90});
  hud.menuButton.label.SetFontSize(34).SetColor(White);
  hud.saveButton = kit.NewButton(root, "", SlotColor, Size);
  hud.saveButton.Anchor(TopRight, {-125, -90});
  hud.saveButton.label.SetFontSize(32);
}

void BuildPlayArea(Screens& screens, const Kit& kit) {
  constexpr float Rim = 14;
  screens.playArea = screens.root.NewChild("Play");
  // The spring moves the common parent, so the panel, slots and ghosts swing together while the
  // texts under the root stay still.
  screens.shake = Spring::OfPosition(screens.playArea, {.frequency = 8});
  screens.boardPanel = kit.NewPanel("BoardPanel", screens.playArea, PanelColor, Vec2(BoardSize + 2 * Rim), {0, BoardY});
  screens.board = screens.playArea.NewChild("Board");
  // The panel is centred on (0, BoardY). Half a board to the left of that and half a board down
  // lies the board's pivot, which leaves the same rim of 14 on every side.
  screens.board.SetPivot(BottomLeft).SetSize(Vec2(BoardSize)).SetPosition(Vec2(0, BoardY) - BoardSize / 2);
  for (const GridPos cell : AllCells) {
    NewBoardImage("Slot", screens.board, kit.panelSprite, SlotColor, 108, CellPos(cell)).SetSliced();
  }
  // Created after the slots, so that a ghost is drawn over them.
  for (Node& ghost : screens.ghosts) {
    ghost = NewBoardImage("Ghost", screens.board, kit.blockSprite, White, 110).SetEnabled(false);
  }
}

void BuildMessages(Screens& screens, const Kit& kit) {
  const Node& root = screens.root;
  HudView& hud = screens.hud;
  hud.timerText = NewText("Timer", root, 88, Gold, {0, 539});
  hud.tiltText = NewText("Swipes", root, 112, Gold, {0, -522}).Fit({920, 140});
  hud.hintText = NewText("Hint", root, 68, FaintWhite).Fit({900, 130});
  hud.logBox = kit.NewPanel("LogBox", root, Black.WithAlpha(0.28f), {});
  hud.logText = NewText("Log", root, 42, White).Fit({1000, 200}).SetAlignment(BottomCenter);

  BubbleView& bubble = screens.bubble;
  bubble.panel = kit.NewPanel("Bubble", root, White, {}).SetActive(false);
  // Turned by 45 degrees, the square of 36 becomes a diamond about 51 across, so a corner sticks
  // out some 25 from its centre. The text is created later and stays in front of it.
  bubble.tail = NewRect("Tail", bubble.panel, White, {36, 36}).SetRotation(45);
  bubble.text = NewText("Text", bubble.panel, 50, PanelColor);

  hud.popupText = NewText("Popup", root, 84, Gold).WrapIn({1000, 400});
  hud.popupText.SetOutline({.offset = {4, -4}}).SetEnabled(false);
}

EndView BuildEnd(Kit& kit, const Node& root) {
  EndView end;
  end.panel = NewScreen("End", root, nullptr, Black.WithAlpha(0.8f));
  end.backdrop = NewBlur(end.panel);
  end.title = NewText("Title", end.panel, 110, White, {0, 300}).Fit({1000, 160});
  end.text = NewText("Text", end.panel, 64, Gold, {0, 60});

  // It spans -100 to 180 in height and so lies over the text at 60 when it is shown.
  end.rewardPanel = kit.NewPanel("Reward", end.panel, ProgressColor, {900, 280}, {0, 40});
  end.rewardPanel.SetOutline({Gold, {6, -6}}).SetActive(false);
  end.rewardText = NewText("Text", end.rewardPanel, 60, White).Fit({860, 260});
  end.rewardPop = Spring::OfScale(end.rewardPanel, Pop);

  // The heights and positions of the three buttons belong together: they span -300 to -140, -465
  // to -335 and -630 to -500, with gaps of 35. Changing one means moving its neighbours.
  end.mainButton = kit.NewButton(end.panel, "", Green, {600, 160}, {0, -220});
  end.menuButton = kit.NewButton(end.panel, "MENU", Steel, {600, 130}, {0, -400});
  end.hideButton = kit.NewButton(end.panel, "", SlotColor, {600, 130}, {0, -565});
  end.hideButton.label.SetColor(White);
  // The handlers hold their own copy of the panel's handle, because `end` is a local that is gone
  // when they run. They change the opacity alone, so the panel and this button stay active while
  // it is held.
  MakePressable(end.hideButton, {.down = [panel = end.panel](Vec2) { panel.SetOpacity(0); },
                                 .up = [panel = end.panel](Vec2) { panel.SetOpacity(1); }});
  return end;
}

AskView BuildAsk(Kit& kit, const Node& root) {
  const Node panel = NewScreen("Ask", root, nullptr, Black.WithAlpha(0.85f)).SetActive(false);
  const AskView ask{
      .panel = panel,
      .backdrop = NewBlur(panel),
      .title = NewText("Title", panel, 100, White, {0, 300}).Fit({1000, 150}),
      .text = NewText("Text", panel, 52, Gold, {0, 100}).Fit({1000, 240}),
      .yes = kit.NewButton(panel, "", Green, {700, 160}, {0, -140}),
      .no = kit.NewButton(panel, "", Steel, {700, 130}, {0, -330}),
  };
  // The captions shrink to fit a box that is 20 narrower than the button at either end and 10
  // lower at top and bottom.
  ask.yes.label.Fit({660, 140});
  ask.no.label.Fit({660, 110});
  return ask;
}

ArmorView BuildArmorCard(Kit& kit, const Node& root) {
  constexpr float BarWidth = 18;
  ArmorView armor;
  armor.panel = root.NewChild("Armor").Stretch().SetActive(false);
  kit.NewPanel("Card", armor.panel, PanelColor, {1020, 700}, {0, 200}).SetPointerTarget();

  armor.arrow = armor.panel.NewChild("Arrow").SetAnchors(BottomCenter, Middle).SetPivot(BottomCenter);
  // Shifts a bar sideways by half its width, so that a lower corner and not the middle of its end
  // falls on the arrow's tip. For 45 degrees the shift is about (6.4, 6.4), and the outer edges of
  // the two slanted bars meet in one point.
  const auto newBar = [&](float degrees) {
    const Node bar = NewRect("Bar", armor.arrow, Gold, {BarWidth, 80});
    return bar.Anchor(BottomCenter, BarWidth / 2 * Heading(90 - degrees)).SetPivot(BottomCenter).SetRotation(degrees);
  };
  // The shaft is stretched between the arrow's ends, and its size is added to that span. It starts
  // 9 above the tip, so the height of -9 makes it end exactly at the top, whatever the screen's
  // height.
  newBar(0).SetAnchors(BottomCenter, TopCenter).SetSize({BarWidth, -BarWidth / 2});
  newBar(45);
  newBar(-45);

  armor.title = NewText("Title", armor.panel, 96, Gold, {0, 455}).Fit({1000, 130});
  armor.text = NewText("Text", armor.panel, 60, White, {0, 240}).Fit({960, 270});
  armor.ok = kit.NewButton(armor.panel, "", Green, {600, 150});
  return armor;
}

// Shares the background's gradient, and is built after the menus so that it covers them when
// shown.
UpdateView BuildUpdate(Kit& kit, const Node& root, const Sprite& gradient) {
  UpdateView update;
  update.panel = NewScreen("Update", root, gradient, White).SetActive(false);
  NewText("Title", update.panel, 150, White, {0, 420}).SetText("KORVANE");
  update.text = NewText("Text", update.panel, 52, White, {0, 60}).Fit({960, 300});
  update.bar = kit.NewPanel("Bar", update.panel, SlotColor, {800, 48}, {0, -150});
  update.fill = NewFill(kit, update.bar, Green);
  update.first = kit.NewButton(update.panel, "", Green, {800, 150}, {0, -360});
  update.first.label.SetFontSize(46);
  update.second = kit.NewButton(update.panel, "", Steel, {800, 130}, {0, -540});
  return update;
}

HandView BuildHand(const Node& root, const Resources& resources) {
  constexpr Vec2 Fingertip{0.41f, 0.95f};
  const std::optional<std::string_view> png = resources.Find("TutorialHand");
  // Without the picture the node is still built, as a plain white rectangle, so callers need no
  // special case.
  const Node image = NewImage("Hand", root, png ? MakeSprite(DecodePng(*png)) : nullptr, White, {170, 221});
  // With the pivot there, moving the image to a point puts the fingertip on it.
  image.SetPivot(Fingertip).SetActive(false);

  const Node arrow = image.NewChild("Arrow").Anchor(Fingertip, {0, 120}).SetActive(false);
  // The shaft runs from -80 to 66 and stops short of the tip at 80. There the head's outer edges
  // are 14 from the axis, enough to hide the shaft's corners at 10.
  NewRect("Shaft", arrow, Gold, {146, 20}, {-7, 0});
  NewRect("Head", arrow, Gold, {64, 20}, {80, 0}).SetPivot(BottomRight).SetRotation(45);
  NewRect("Head", arrow, Gold, {64, 20}, {80, 0}).SetPivot(TopRight).SetRotation(-45);
  return {image, arrow};
}

}  // namespace

Screens BuildUI(Scene& scene, Kit& kit, const Resources& resources, const std::string& version) {
  scene.clearColor = GroundColor;
  const Node& root = scene.Root();
  Screens screens;
  screens.root = root;
  screens.gradient = MakeGradient(SkyColor, GroundColor);

  // From the back to the front.
  root.NewChild("Background").SetImage(screens.gradient, White).Stretch();
  BuildScore(screens.hud, root);
  screens.goal = BuildGoal(kit, root);
  BuildCornerButtons(screens.hud, kit, root);
  BuildPlayArea(screens, kit);
  BuildMessages(screens, kit);
  screens.end = BuildEnd(kit, root);
  screens.ask = BuildAsk(kit, root);
  screens.armor = BuildArmorCard(kit, root);
  BuildMenus(screens, kit, version);
  screens.update = BuildUpdate(kit, root, screens.gradient);
  screens.hand = BuildHand(root, resources);
  return screens;
}

// Works through anchors, so the fill follows the size of its parent: 0.25 covers 200 of the update
// bar's 800. Shares outside 0..1 are clamped.
void SetProgress(const Node& fill, float progress) {
  fill.SetAnchors(BottomLeft, {Clamp01(progress), 1});
}

}  // namespace korvane
