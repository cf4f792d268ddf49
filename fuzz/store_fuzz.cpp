// A preference store, as lines of "key=value", on which every menu is opened and every kind of game is played. The key
// "*" stands for all the keys of the first slot. A value is an integer if it can be, else a real, else a text.

#include "base/strings.h"
#include "fuzzing/fuzz.h"
#include "fuzzing/playing.h"
#include "store/slots.h"

namespace korvane {
namespace {

std::vector<std::string> KeysNamed(std::string_view name) {
  if (name != "*") return {std::string(name)};
  std::vector<std::string> keys = StoryKeys(0);
  keys.insert(keys.end(), {SlotKey(0), NameKey(0), TutoKey(0), ArmorTutoKey(0)});
  for (const EndlessMode mode : AllEndlessModes) keys.insert(keys.end(), {BestKeyOf(mode, 0), RunKey(mode, 0)});
  return keys;
}

void Set(Preferences& preferences, const std::string& key, std::string_view value) {
  if (const auto integer = ParseInt(value)) {
    preferences.SetInt(key, *integer);
  } else if (const auto real = ParseReal(value)) {
    preferences.SetFloat(key, static_cast<float>(*real));
  } else {
    preferences.SetText(key, std::string(value));
  }
}

void Fill(Preferences& preferences, std::string_view lines) {
  for (const std::string_view line : Split(lines, '\n')) {
    const std::size_t sign = line.find('=');
    if (sign == line.npos) continue;
    for (const std::string& key : KeysNamed(line.substr(0, sign))) Set(preferences, key, line.substr(sign + 1));
  }
  preferences.Save();
}

// A move, and another that wins, since that is when a level is counted up.
void PlayToAWin(Player& player) {
  PlayState& state = player.State();
  if (AwaitTurn(player)) PlayAMove(player);
  state.score = std::max(state.score, state.rules.target);
  state.goalMet = !state.endless;
  if (AwaitTurn(player)) PlayAMove(player);
}

void VisitHub(Player& player) {
  Hurry(player, [] { return false; }, 1);
  for (const Captive& captive : player.GetGame().backstage.captives.All()) {
    if (!player.GetGame().puzzles.Current()) player.TapAt(captive.body.WorldPosition());
  }
  Hurry(player, [] { return false; }, 1);
}

void Try(Player& player, const Node& button) {
  if (!button.IsShown()) return;
  const int level = SlotLevel(player.Store(), 0);
  const int storyLevel = StoryLevel(player.Store(), 0);
  player.TapOn(button);
  if (!player.GetGame().backstage.captives.All().empty()) {
    VisitHub(player);
  } else if (!button.IsShown()) {
    PlayToAWin(player);
  }
  Require(SlotLevel(player.Store(), 0) >= level && StoryLevel(player.Store(), 0) >= storyLevel, "no level is lost");
  player.GetGame().ShowMenu();
}

}  // namespace

void Fuzz(std::string_view input) {
  Player player;
  Fill(player.GetEngine().preferences, input);
  player.Relaunch();

  player.Tap("OPTIONS");
  player.Tap(L::T("BACK", "RETOUR"));
  const bool isEmpty = SlotLevel(player.Store(), 0) < 1;
  isEmpty ? player.NewSlot() : player.OpenSlot();

  const SlotMenuView& menu = player.View().menu;
  Require(menu.challenges.IsShown(), "the slot opens");
  Try(player, menu.challenges);
  for (std::size_t mode = 0; mode < AllEndlessModes.size(); ++mode) {
    Try(player, menu.endless);
    if (menu.nextMode.IsShown()) player.TapOn(menu.nextMode);
  }
  Try(player, menu.story);
}

}  // namespace korvane
