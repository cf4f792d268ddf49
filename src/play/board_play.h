#pragma once

#include <string_view>

#include "play/armor_card.h"
#include "play/block_views.h"
#include "play/blur.h"
#include "play/bubble.h"
#include "play/character.h"
#include "play/clears.h"
#include "play/context.h"
#include "play/dust.h"
#include "play/hand.h"
#include "play/hud.h"
#include "play/input.h"
#include "play/level_clock.h"
#include "play/level_end.h"
#include "play/level_intro.h"
#include "play/message_log.h"
#include "play/play_state.h"
#include "play/popups.h"
#include "play/question_dialog.h"
#include "play/saved_runs.h"
#include "play/tray.h"
#include "play/turns.h"
#include "play/tutorial.h"

namespace korvane {

// A level or an endless run from its first deal to its end panel, and the small classes that it takes.
class BoardPlay : Context {
 public:
  // The screens must be built. The character is not called before the first game or halt.
  BoardPlay(const Context& context, Character& character);

  // Starts the game that the play state's slot, kind and level describe. `run` is an endless run to resume.
  void NewGame(std::string_view run = {});
  // Shows the empty board of that game, and neither deals nor starts it.
  void SetUp();
  void Step();
  // Removes whatever is transient, the character's last. The routines must have been stopped.
  void Halt();

  Character& character;
  BlockViews blocks;
  Tray tray;
  Input input;
  Turns turns;
  Clears clears;
  Dust dust;
  LevelEnd levelEnd;
  Hud hud;
  LevelClock levelClock;
  MessageLog log;
  Popups popups;
  Bubble bubble;
  Blur blur;
  LevelIntro intro;
  Tutorial tutorial;
  Hand hand;
  ArmorCard armorCard;
  QuestionDialog dialog;
  SavedRuns savedRuns;

 private:
  void ChooseRules();
  void ResetState();
  void ShowGameScreen();
  void ReportStart(bool resumed);
};

}  // namespace korvane
