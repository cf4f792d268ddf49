#pragma once

#include "play/context.h"

namespace korvane {

class Game;

// The home screen: the three save slots, with the dialogs that name a new one and delete an old one.
class Home : Context {
 public:
  Home(const Context& context, Game& game);

  void ShowHome();
  // Feeds the keyboard to the name field, where Enter does what OK does.
  void Step();

 private:
  void RefreshTexts();
  void ShowSlots();
  void OpenSlot(int slot);
  void ConfirmName();
  void AskDelete(int slot);
  void DeleteSlot();

  Game& game;
  int deleting = 0;
};

}  // namespace korvane
