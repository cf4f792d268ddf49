/*
 * Fills and stacks the menu of the slot in `state.slot`, and starts a game from it by setting the
 * play state before calling `NewGame`. The slot must therefore be chosen before the menu is shown.
 * Name, levels and story access are read from the store at each showing, so the menu reflects what
 * was saved since.
 */
#include "app/slot_menu.h"

#include <fmt/format.h>

#include "app/game.h"
#include "base/language.h"
#include "store/slots.h"
#include "ui/captions.h"

namespace korvane {

SlotMenu::SlotMenu(const Context& context, Game& game) : Context(context), game(game) {
  kit.OnClick(screens.menu.challenges, [this] { PlaySlot(); });
  kit.OnClick(screens.menu.story, [this] { PlayStory(); });
  kit.OnClick(screens.menu.back, [&game] { game.home.ShowHome(); });
}

void SlotMenu::ShowMenu() {
  game.EnterMenus();
  const int slot = state.slot;
  state.storyOpen = guard.Load(StoryOpenKey(slot)) == 1;

  const SlotMenuView& menu = screens.menu;
  // A stored level below 1 counts as level 1, here and in `PlaySlot`.
  const int level = std::max(SlotLevel(guard, slot), 1);
  menu.title.SetText(fmt::format("{}\n<size=70>{}</size>", SlotName(guard, slot), LevelLabel(level)));
  menu.challenges.label.SetText(L::T("CHALLENGES", "DÉFIS"));
  menu.story.SetActive(state.storyOpen);
  menu.story.label.SetText(
      fmt::format("{}\n<size=40>{}</size>", L::T("STORY", "HISTOIRE"), LevelLabel(StoryLevel(guard, slot))));
  menu.back.label.SetText(L::T("BACK", "RETOUR"));
  game.endlessPicker.RefreshEndless();
  // Stacking skips inactive buttons, so it has to follow the line that shows or hides the story.
  StackButtons();
  game.zizov.OnSlotMenu();
  game.backstage.OnSlotMenu();
}

void SlotMenu::StackButtons() {
  constexpr float Gap = 50;
  const SlotMenuView& menu = screens.menu;
  const std::pair<Node, float> rows[] = {
      {menu.challenges, state.storyOpen ? 170 : 230}, {menu.story, 170}, {menu.endless, 230}, {menu.back, 130}};

  // Works down from the top edge, placing each button by its centre. With the story hidden,
  // challenges is 230 high and centred at 140, the next edge is 255 - 230 - 50 = -25, and endless
  // is centred at -140.
  float top = 255;
  for (const auto& [button, height] : rows) {
    if (!button.IsActive()) continue;
    button.SetSize({button.Size().x, height}).SetPosition({0, top - height / 2});
    top -= height + Gap;
  }
  // The arrows take their height from the endless button, so they move after it has its place.
  for (const Button& arrow : {menu.previousMode, menu.nextMode}) {
    arrow.SetPosition({arrow.Position().x, menu.endless.Position().y});
  }
}

void SlotMenu::StartGame(bool endless) {
  state.endless = endless;
  state.story = false;
  // The key needs the mode as well as the slot, so the picker's mode must be set by now.
  if (endless) state.best = guard.Load(BestKeyOf(state.mode, state.slot));
  game.play.NewGame(endless ? guard.LoadText(RunKey(state.mode, state.slot)) : "");
}

void SlotMenu::PlaySlot() {
  state.level = std::max(SlotLevel(guard, state.slot), 1);
  guard.SaveInt(SlotKey(state.slot), state.level);
  StartGame(false);
}

void SlotMenu::PlayStory() {
  // Once the backstage has been found, the story button leads there and the play state is left
  // untouched here.
  if (game.zizov.BackstageFound()) return game.backstage.Resume();
  state.endless = false;
  state.story = true;
  game.play.NewGame();
}

}  // namespace korvane
