#pragma once

#include <string>
#include <string_view>

#include "play/context.h"

namespace korvane {

class BoardPlay;

// The one save of an endless run or a story game, and the SAVE and MENU buttons that offer it.
class SavedRuns : Context {
 public:
  SavedRuns(const Context& context, BoardPlay& play);

  // Brings a run code, with or without story extras after a "#", onto an empty board. False changes nothing.
  bool RestoreRun(std::string_view run);
  // Deletes the stored run of the game under way.
  void Forget();
  // The same for a game that is over, whose score may be a record.
  void DropRun();
  void RefreshSaveButton();
  // Tells the player that the save is spent.
  void RefuseSave();

 private:
  void PressSave();
  void PressMenu();
  void SaveRun(std::string_view statsEvent);
  std::string Key() const;

  BoardPlay& play;
};

}  // namespace korvane
