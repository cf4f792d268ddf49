/*
 * Runs the home screen, where a save slot is opened, named or deleted. A used slot leads straight
 * to the slot menu, while an empty one first asks for a name, and confirming that name creates it.
 * Deletion takes two steps, with the chosen slot remembered until the answer. The captions and
 * slots are redrawn from the store and the current language whenever the screen is shown.
 */
#include "app/home.h"

#include <fmt/format.h>

#include "app/game.h"
#include "base/language.h"
#include "base/utf8.h"
#include "model/cheats.h"
#include "store/slots.h"
#include "ui/captions.h"

namespace korvane {

Home::Home(const Context& context, Game& game) : Context(context), game(game) {
  for (int slot = 0; slot < Slots; ++slot) {
    // The slot is captured by value, since the loop variable is gone by the time of a click.
    kit.OnClick(screens.home.slots[slot], [this, slot] { OpenSlot(slot); });
    kit.OnClick(screens.home.trash[slot], [this, slot] { AskDelete(slot); });
  }
  kit.OnClick(screens.name.ok, [this] { ConfirmName(); });
  kit.OnClick(screens.name.cancel, [this] { ShowHome(); });
  kit.OnClick(screens.confirm.yes, [this] { DeleteSlot(); });
  kit.OnClick(screens.confirm.no, [this] { screens.confirm.panel.SetActive(false); });
}

void Home::ShowHome() {
  // EnterMenus closes this panel and raises the slot menu, so it has to come first and the home
  // panel is raised last.
  game.EnterMenus();
  RefreshTexts();
  ShowSlots();
  ShowInFront(screens.home.panel);
}

void Home::Step() {
  // The field is stepped every frame and returns true when the name is submitted from the
  // keyboard, which then does the same as the OK button.
  if (!screens.name.field.Step(engine.keyboard, clock.Delta())) return;
  sfx.Play(Sound::Click);
  ConfirmName();
}

void Home::RefreshTexts() {
  constexpr Phrase Cancel{"CANCEL", "ANNULER"};
  screens.home.language.label.SetText(L::T("LANGUAGE: ENGLISH", "LANGUE\u00A0: FRANÇAIS"));
  screens.name.title.SetText(L::T("YOUR NAME", "TON NOM"));
  screens.name.cancel.label.SetText(L::T(Cancel));
  screens.confirm.title.SetText(L::T("WARNING", "ATTENTION"));
  screens.confirm.yes.label.SetText(L::T("DELETE", "EFFACER"));
  screens.confirm.no.label.SetText(L::T(Cancel));
}

void Home::ShowSlots() {
  for (int slot = 0; slot < Slots; ++slot) {
    const int level = SlotLevel(guard, slot);
    // Level 0 marks an empty slot, so no separate flag is needed. Its trash button is dimmed and
    // cannot be pressed.
    const bool used = level > 0;
    screens.home.slots[slot].label.SetText(used ? SlotName(guard, slot) + "\n" + LevelLabel(level)
                                                : L::T("EMPTY", "VIDE"));
    screens.home.trash[slot].SetInteractable(used).SetColor(used ? Red : Steel).SetOpacity(used ? 1 : 0.3f);
  }
}

void Home::OpenSlot(int slot) {
  // Set before the name is asked for, because ConfirmName creates the slot at this index.
  state.slot = slot;
  sfx.Play(Sound::Click);
  if (SlotLevel(guard, slot) > 0) {
    navigation.ShowMenu();
  } else {
    screens.name.field.Clear();
    ShowInFront(screens.name.panel);
  }
}

void Home::ConfirmName() {
  const BuildSettings& settings = game.settings;
  // The typed text passes through Cheats::Parse first, so the slot is made from its result and not
  // from the bare text.
  CreateSlot(guard, state.slot, Cheats::Parse(screens.name.field.Text(), settings.devSalt, settings.devDigest));
  stats.Event("slot_new");
  navigation.ShowMenu();
}

void Home::AskDelete(int slot) {
  // Kept apart from state.slot, so asking about one slot does not change which one is selected.
  // DeleteSlot relies on it, and must only run after this.
  deleting = slot;
  const std::string what =
      fmt::format("{} ({})", SlotName(guard, slot), Utf8::Lower(LevelLabel(SlotLevel(guard, slot))));
  screens.confirm.text.SetText(L::T("Delete " + what + "?\nThis cannot be undone.",
                                    "Effacer " + what + "\u00A0?\nCette action est définitive."));
  screens.confirm.panel.SetActive(true);
}

void Home::DeleteSlot() {
  // The slot is erased before ShowSlots reads the levels again, or it would still be drawn as
  // used.
  EraseSlot(guard, deleting);
  game.zizov.menuFigure.OnSlotDeleted(deleting);
  stats.Event("slot_del");
  screens.confirm.panel.SetActive(false);
  ShowSlots();
}

}  // namespace korvane
