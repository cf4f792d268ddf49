/*
 * Creates the node trees of the menus and stores the resulting views in Screens. The panels are
 * nested: options, home and the name dialog lie under the slot menu, and the delete dialog lies
 * under home, so a parent has to be built before its children. Many captions are left empty and no
 * button gets an action here; the views are the handles through which both can be added.
 */
#include "ui/menu_screens.h"

#include "ui/block_title.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr int TitleFontSize = 110;
constexpr Vec2 BackButtonSize{600, 130};
// Far longer than a name, to leave room for a developer code.
constexpr int NameFieldLimit = 100;

// What every menu is built with.
class MenuBuilder {
 public:
  MenuBuilder(Kit& kit, Sprite gradient) : kit(kit), gradient(std::move(gradient)) {}

  SlotMenuView SlotMenu(const Node& root) {
    SlotMenuView menu;
    menu.panel = NewMenu("Menu", root);
    menu.title = NewTitle(menu.panel, 400).Fit({1000, 300});
    menu.challenges = kit.NewButton(menu.panel, "", Green, {720, 230}, {0, 20});
    // This overlaps the challenges button: that one spans -95 to 135 in height and this one -130
    // to 40. If both are active, this one lies on top, being the later child.
    menu.story = kit.NewButton(menu.panel, "", Red, {720, 170}, {0, -45});
    menu.endless = kit.NewButton(menu.panel, "", Blue, {620, 230}, {0, -260});
    menu.endless.label.Fit({580, 210});
    // The spring is bound to the caption alone, so the words can slide while the button and its
    // arrows stay in place.
    menu.endlessSlide = Spring::OfPosition(menu.endless.label, {.damping = 0.3f, .frequency = 6});
    menu.previousMode = NewDarkButton(menu.panel, "<", 90, {120, 230}, {-440, -260});
    menu.nextMode = NewDarkButton(menu.panel, ">", 90, {120, 230}, {440, -260});
    menu.back = kit.NewButton(menu.panel, "", Steel, BackButtonSize, {0, -520});
    return menu;
  }

  // The two pages are separate full panels under the same parent, each with its own tabs and back
  // button, so one has to be hidden for the other to be seen.
  OptionsView Options(const Node& menu) {
    OptionsView options;
    options.sound = NewOptionsPage("Sound", menu);
    const Node& sound = options.sound.panel;
    options.musicText = NewText("MusicVolume", sound, 54, White, {0, 170});
    options.musicSlider = kit.NewSlider(sound, {0, 60});
    options.effectsText = NewText("Volume", sound, 54, White, {0, -110});
    options.effectsSlider = kit.NewSlider(sound, {0, -220});

    options.general = NewOptionsPage("General", menu);
    options.hapticsToggle = NewButton(options.general.panel, 50, Green, {720, 160}, {0, 120});
    options.statsToggle = NewButton(options.general.panel, 38, Green, {860, 140}, {0, -80});
    return options;
  }

  HomeView Home(const Node& menu) {
    HomeView home;
    home.panel = NewMenu("Slots", menu);
    // At this pitch the title's 61 columns are about 885 units wide.
    BlockTitle(kit, home.panel, {0, 500}, 14.5f, Color::Hex(0x423A36), {"KORVANE"});
    for (int slot = 0; slot < Slots; ++slot) {
      // Each slot sits 230 lower than the one before, at 220, then -10 and so on, which leaves 30
      // between buttons 200 high.
      const float y = 220.0f - 230.0f * slot;
      home.slots[slot] = kit.NewButton(home.panel, "", Green, {640, 200}, {-80, y});
      home.slots[slot].label.Fit({600, 180});
      // The slot button spans -400 to 240 and the bin 260 to 400, so the row as a whole is centred
      // although neither of them is.
      home.trash[slot] = kit.NewTrash(home.panel, {330, y});
    }
    home.language = NewDarkButton(home.panel, "", 44, {720, 120}, {0, -480});
    home.options = NewDarkButton(home.panel, "OPTIONS", 44, {720, 120}, {0, -620});
    return home;
  }

  NameView NameDialog(const Node& menu) {
    const Node panel = NewMenu("Name", menu);
    return {
        .panel = panel,
        .title = NewTitle(panel, 420),
        .field = NewNameField(panel),
        .ok = kit.NewButton(panel, "OK", Green, {600, 160}, {0, -60}),
        .cancel = kit.NewButton(panel, "", Steel, BackButtonSize, {0, -250}),
    };
  }

  // Built under the home panel, so it can only be seen while home is active.
  ConfirmView DeleteDialog(const Node& home) {
    const Node panel = NewMenu("Confirm", home);
    return {
        .panel = panel,
        .title = NewText("Title", panel, TitleFontSize, Red, {0, 320}),
        .text = NewText("Text", panel, 46, White, {0, 110}).Fit({1040, 240}),
        .yes = kit.NewButton(panel, "", Red, {500, 150}, {0, -160}),
        .no = kit.NewButton(panel, "", Steel, {500, 150}, {0, -340}),
    };
  }

 private:
  // Every menu is a full screen that takes presses, so an open one keeps them from the menu
  // beneath it.
  Node NewMenu(std::string name, const Node& parent) { return NewScreen(std::move(name), parent, gradient, White); }

  static Label NewTitle(const Node& panel, float y) { return NewText("Title", panel, TitleFontSize, White, {0, y}); }

  // The kit has one fixed caption size for glowing buttons, so the size wanted here is set
  // afterwards.
  Button NewButton(const Node& panel, int fontSize, Color color, Vec2 size, Vec2 at) {
    const Button button = kit.NewButton(panel, "", color, size, at);
    button.label.SetFontSize(fontSize);
    return button;
  }

  // The kit gives glowing buttons a dark caption, which is replaced by white to stand out on the
  // dark button.
  Button NewDarkButton(const Node& panel, std::string text, int fontSize, Vec2 size, Vec2 at) {
    const Button button = NewButton(panel, fontSize, SlotColor, size, at);
    button.label.SetText(std::move(text)).SetColor(White);
    return button;
  }

  // Both pages get their tabs and back button at the same places, so that these seem to stay put
  // when the page changes.
  OptionsPage NewOptionsPage(std::string name, const Node& menu) {
    const Node panel = NewMenu(std::move(name), menu);
    NewTitle(panel, 480).SetText("OPTIONS");
    return {
        .panel = panel,
        .generalTab = NewButton(panel, 46, Steel, {340, 110}, {-185, 320}),
        .soundTab = NewButton(panel, 46, Steel, {340, 110}, {185, 320}),
        .back = kit.NewButton(panel, "", Steel, BackButtonSize, {0, -620}),
    };
  }

  TextField NewNameField(const Node& panel) {
    const Node field = kit.NewPanel("Field", panel, SlotColor, {820, 160}, {0, 180}).SetPointerTarget();
    // With rich text off, markup that a player types is shown as plain characters and does not
    // style the name.
    const Label text = NewText("Text", field, 70, White).SetRichText(false);
    const Label placeholder = NewText("Placeholder", field, 60, White.WithAlpha(0.35f)).SetText("...");
    text.Stretch();
    placeholder.Stretch();
    return {text, placeholder, NameFieldLimit};
  }

  Kit& kit;
  Sprite gradient;
};

}  // namespace

// The root and the gradient in `screens` must be set before this is called, since the builder
// takes both from there.
void BuildMenus(Screens& screens, Kit& kit, const std::string& version) {
  MenuBuilder build(kit, screens.gradient);
  screens.menu = build.SlotMenu(screens.root);
  screens.options = build.Options(screens.menu.panel);
  screens.home = build.Home(screens.menu.panel);
  // Home fills the slot menu's panel and would hide a label there, so each of the two gets its
  // own.
  for (const Node& panel : {screens.home.panel, screens.menu.panel}) {
    NewText("Version", panel, 34, White.WithAlpha(0.45f)).SetText("v" + version).Anchor(BottomCenter, {0, 24});
  }
  screens.name = build.NameDialog(screens.menu.panel);
  screens.confirm = build.DeleteDialog(screens.home.panel);
}

}  // namespace korvane
