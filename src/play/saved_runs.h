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
  // At the start of a game, which uses up its stored run whether or not that can be restored.
  bool Resume(std::string_view run);
  // Deletes the stored run of a game that is over, and keeps its score if that is a record.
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
