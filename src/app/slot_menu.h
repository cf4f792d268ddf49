#pragma once

#include "play/context.h"

namespace korvane {

class Game;

// The menu of the open slot, from which a challenge level, the story or an endless run is started.
class SlotMenu : Context {
 public:
  SlotMenu(const Context& context, Game& game);

  void ShowMenu();
  // An endless run of the picker's mode, resumed if one was saved, or else the challenge level in the play state.
  void StartGame(bool endless);

 private:
  void StackButtons();
  void PlaySlot();
  void PlayStory();

  Game& game;
};

}  // namespace korvane
