/*
 * Starts, steps and halts one game, and builds the parts that play it. NewGame stops whatever
 * runs, resets the shared `state`, then resumes a saved run or deals a fresh tray. From then on
 * Step drives the game frame by frame until the level ends or Halt clears `playing`. The parts
 * given `*this` can reach each other through it, while the game's data lies in `state`.
 */
#include "play/board_play.h"

#include <fmt/format.h>

#include "audio/music.h"
#include "model/blocky.h"
#include "services/stats.h"
#include "store/guard.h"
#include "store/slots.h"
#include "ui/screens.h"

namespace korvane {

// Members are built in the order in which the header declares them, so `log`, `input` and `blur`
// must stay declared before `popups`, `armorCard` and `dialog`, which take them.
BoardPlay::BoardPlay(const Context& context, Character& character)
    : Context(context),
      character(character),
      blocks(context, *this),
      tray(context, *this),
      input(context, *this),
      turns(context, *this),
      clears(context, *this),
      dust(context),
      levelEnd(context, *this),
      hud(context, *this),
      levelClock(context),
      log(context),
      popups(context, log),
      bubble(context),
      blur(context),
      intro(context, *this),
      tutorial(context, *this),
      hand(context),
      armorCard(context, input),
      dialog(context, blur),
      savedRuns(context, *this) {}

void BoardPlay::NewGame(std::string_view run) {
  music.Game();
  // Comes before SetUp, so that no routine of the last game works on the state while it is reset.
  navigation.Halt();
  SetUp();
  state.playing = true;

  const bool resumed = savedRuns.Resume(run);
  if (!resumed) tray.DealTray();
  ReportStart(resumed);
  savedRuns.RefreshSaveButton();
  levelClock.Show();

  if (resumed) {
    popups.Popup(L::T("GAME RESUMED", "PARTIE REPRISE"));
  } else if (state.endless && !state.rules.RuleText().empty()) {
    popups.Popup(state.rules.RuleText(), Tone::Instruction);
  }
  if (state.endless) {
    turns.CheckState();
  } else {
    routines.Start(intro.GoalIntro());
  }
}

// The rules come first because a story may replace the level, and the character comes after the
// reset because he must find the new rules and an empty board.
void BoardPlay::SetUp() {
  ChooseRules();
  ResetState();
  character.OnNewGame();
  ShowGameScreen();
}

// While a turn is busy, the clock steps but its end is not acted on. A level whose time runs out
// during a turn is therefore ended only once `busy` is false again.
void BoardPlay::Step() {
  hud.Step();
  if (!state.playing) return;
  character.OnFrame();
  levelClock.Step();
  if (state.busy) return;
  if (levelClock.TimeIsUp()) return levelEnd.End(Outcome::TimeUp);
  input.Step();
}

void BoardPlay::Halt() {
  // A turn stopped midway cannot clear `busy` itself, and a leftover `busy` would keep Step from
  // ever reaching the input.
  state.playing = false;
  state.busy = false;
  input.Cancel();
  tutorial.Halt();
  hand.Hide();
  dust.Halt();
  popups.Halt();
  log.Halt();
  dialog.Halt();
  armorCard.Halt();
  intro.Halt();
  bubble.Hide();
  character.OnHalt();
}

void BoardPlay::ChooseRules() {
  state.storyOpen = guard.Load(StoryOpenKey(state.slot)) == 1;
  // The challenges lead into the story, and go on only once it has opened.
  if (!state.endless && state.level >= Blocky::StoryStart && !state.storyOpen) state.story = true;
  // Overwrites the requested level with the slot's own story level, so this must precede the
  // choice of rules, which reads `state.level`.
  if (state.story) state.level = StoryLevel(guard, state.slot);
  state.rules = state.endless ? Challenge::Endless(state.mode)
                : state.story ? Challenge::Story(state.level)
                              : Challenge::For(state.level);
}

// Leaves slot, kind, level and rules alone, since ChooseRules has just settled them.
void BoardPlay::ResetState() {
  blocks.RemoveAll();
  tray.RemoveAll();
  levelClock.Reset();
  log.Clear();
  state.board.Reset();
  state.SetBlockyCell(std::nullopt);
  state.sliding = false;
  state.score = 0;
  state.tilts = 1;
  state.swipesUsed = 0;
  state.deals = 0;
  state.goalMet = false;
  state.colorsDone.clear();
  state.runSaved = false;
}

void BoardPlay::ShowGameScreen() {
  screens.goal.pill.SetActive(!state.endless);
  hud.PlaceLog();
  screens.menu.panel.SetActive(false);
  screens.end.panel.SetActive(false);
}

void BoardPlay::ReportStart(bool resumed) {
  // An endless run is reported by its mode, such as "e2" for the mode of value 2, with 0 as its
  // level.
  if (state.endless) {
    stats.GameStart(fmt::format("e{}", static_cast<int>(state.mode)), 0, resumed);
  } else {
    stats.GameStart(state.story ? "s" : "c", state.level, resumed);
  }
  if (state.story) stats.Trust(state.trust);
  if (guard.Load(DevKey(state.slot)) == 1) stats.Dev();
}

}  // namespace korvane
