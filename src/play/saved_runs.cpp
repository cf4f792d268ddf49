/*
 * Stores a game as text, brings it back, and decides what the SAVE and MENU buttons do. Where a
 * question is due, PressSave and PressMenu pass the dialog a callback that does the work after a
 * yes. SaveRun writes the run code, for a story followed by '#' and its extras, and sets runSaved.
 * Resume deletes the stored text and hands its own copy to RestoreRun, which sets runSaved as
 * well, so a resumed game has no save left.
 */
#include "play/saved_runs.h"

#include "play/board_play.h"
#include "play/run_code.h"
#include "services/stats.h"
#include "store/guard.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr char ExtrasMark = '#';

constexpr Phrase BackToMenu{"BACK TO MENU?", "RETOUR AU MENU ?"};
constexpr Phrase KeepPlaying{"KEEP PLAYING", "CONTINUER"};
constexpr Phrase Quit{"QUIT", "QUITTER"};

constexpr Question SaveQuestion{
    .title = {"SAVE?", "SAUVEGARDER ?"},
    .text = {"Only once per game.\nIf you lose afterwards,\nthe save is lost too.",
             "Une seule fois par partie.\nSi tu perds ensuite,\nla sauvegarde est perdue aussi."},
    .yes = {"SAVE", "SAUVEGARDER"},
    .no = {"CANCEL", "ANNULER"},
    .yesColor = Green,
};
constexpr Question SaveAndQuitQuestion{
    .title = BackToMenu,
    .text = {"Your game will be saved.\nOnly once per game.",
             "Ta partie sera sauvegardée.\nUne seule fois par partie."},
    .yes = {"SAVE AND QUIT", "SAUVER ET QUITTER"},
    .no = KeepPlaying,
    .yesColor = Green,
};
constexpr Question AbandonRunQuestion{
    .title = BackToMenu,
    .text = {"You already used your save:\nthis game will be lost.",
             "Tu as déjà utilisé ta sauvegarde :\ncette partie sera perdue."},
    .yes = Quit,
    .no = KeepPlaying,
    .yesColor = Red,
};
constexpr Question QuitLevelQuestion{
    .title = {"QUIT THE LEVEL?", "QUITTER LE NIVEAU ?"},
    .text = {"What you did in this level\nwill be lost.", "Ce que tu as fait dans ce niveau\nsera perdu."},
    .yes = Quit,
    .no = KeepPlaying,
    .yesColor = Red,
};

}  // namespace

SavedRuns::SavedRuns(const Context& context, BoardPlay& play) : Context(context), play(play) {
  kit.OnClick(screens.hud.saveButton, [this] { PressSave(); });
  kit.OnClick(screens.hud.menuButton, [this] { PressMenu(); });
}

bool SavedRuns::RestoreRun(std::string_view run) {
  const std::size_t mark = run.find(ExtrasMark);
  // Without a mark, find gives npos, and substr(0, npos) is the whole text, so a run without
  // extras decodes the same way.
  auto decoded = DecodeRun(run.substr(0, mark));
  if (!decoded) return false;

  state.score = decoded->score;
  state.tilts = decoded->tilts;
  state.board = std::move(decoded->board);
  play.blocks.AddAll();
  for (auto& piece : decoded->tray) {
    if (piece) play.tray.ShowPiece(std::move(*piece));
  }
  const std::string_view extras = mark == run.npos ? "" : run.substr(mark + 1);
  if (state.story && !extras.empty()) play.character.RestoreStoryExtras(extras);
  // A run can be stored with an empty tray. The deal draws on the whole state, so it waits until
  // score, tilts, board and extras are back.
  if (state.TrayEmpty()) play.tray.DealTray();
  state.runSaved = true;
  return true;
}

bool SavedRuns::Resume(std::string_view run) {
  if (!state.CanBeSaved()) return false;
  // For a story the text is looked up by level and `run` is ignored. Either way the text is held
  // in a string of its own before the stored one is deleted.
  const std::string stored = state.story ? play.character.StoryRunFor(state.level) : std::string(run);
  guard.Delete(Key());
  guard.Flush();
  return RestoreRun(stored);
}

// A story leaves the best score alone. Elsewhere only a strictly higher score is written, so
// equalling the record changes nothing.
void SavedRuns::DropRun() {
  guard.Delete(Key());
  if (!state.story && state.score > state.best) {
    state.best = state.score;
    guard.Save(BestKeyOf(state.mode, state.slot), state.best);
  }
  guard.Flush();
}

void SavedRuns::RefreshSaveButton() {
  const Button& button = screens.hud.saveButton;
  button.SetActive(state.CanBeSaved());
  // The number is what is left of the one save: 1 until runSaved is set, then 0.
  button.label.SetText(L::T("SAVE x", "SAUVER x") + (state.runSaved ? "0" : "1"))
      .SetColor(state.runSaved ? Spent : Gold);
}

void SavedRuns::RefuseSave() {
  play.popups.Popup(L::T("SAVE ALREADY USED", "SAUVEGARDE DÉJÀ UTILISÉE"), Tone::Instruction);
}

void SavedRuns::PressSave() {
  if (state.winWaits) return;
  if (state.runSaved) return RefuseSave();
  // The run is encoded inside the callback, so it holds the game as it stands at the answer and
  // not at the press.
  play.dialog.Ask(SaveQuestion, [this] {
    SaveRun("save_button");
    play.popups.Popup(L::T("GAME SAVED", "PARTIE SAUVEGARDÉE"));
  });
}

void SavedRuns::PressMenu() {
  // Leaving now would lose a level that is already won.
  if (state.winWaits) return;
  // The order of the cases matters. A game that is not being played has nothing to lose and needs
  // no question; one that cannot be saved must be sorted out before runSaved is looked at, because
  // only a savable game has a save to spend.
  if (!state.playing) {
    navigation.ShowMenu();
  } else if (!state.CanBeSaved()) {
    play.dialog.Ask(QuitLevelQuestion, [this] { navigation.ShowMenu(); });
  } else if (state.runSaved) {
    play.dialog.Ask(AbandonRunQuestion, [this] {
      // Giving up still counts: DropRun keeps a record score and deletes the stored run before the
      // menu opens.
      DropRun();
      navigation.ShowMenu();
    });
  } else {
    play.dialog.Ask(SaveAndQuitQuestion, [this] {
      SaveRun("save_menu");
      navigation.ShowMenu();
    });
  }
}

void SavedRuns::SaveRun(std::string_view statsEvent) {
  std::string run = EncodeRun(state.score, state.tilts, state.board, state.tray);
  if (state.story) run += ExtrasMark + play.character.StoryExtras();
  guard.SaveText(Key(), std::move(run));
  guard.Flush();
  // Must be set before the button is refreshed, which reads it for both the number and the color.
  state.runSaved = true;
  RefreshSaveButton();
  stats.Saved();
  stats.Event(statsEvent);
}

// A story has one stored run per slot, while other games have one for each mode in a slot.
std::string SavedRuns::Key() const {
  return state.story ? StoryRunKey(state.slot) : RunKey(state.mode, state.slot);
}

}  // namespace korvane
