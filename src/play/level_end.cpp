/*
 * Closes a game and shows how it went. End halts play, drops the saved run and passes the result
 * to the character and the statistics, then picks one of three reports for ShowPanel to lay out.
 * Advance does more than report: it raises the level and stores it, so it must run once for each
 * win.
 */
#include "play/level_end.h"

#include <fmt/format.h>

#include "audio/sfx.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "store/guard.h"
#include "ui/captions.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float RewardPop = 20;

// The heights of the panel's title and text, which make room for a reward.
struct Heights {
  float title;
  float text;
};
constexpr Heights Plain{300, 60};
constexpr Heights AboveReward{520, 320};

// End uses the code for the statistics, and Failure shows the reason. A win leaves the reason
// empty because Advance never asks for it.
struct Ending {
  std::string_view statsCode;
  Phrase reason;
};

Ending EndingOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Won:
      return {"w", {}};
    case Outcome::TimeUp:
      return {"t", {"TIME IS UP", "TEMPS ÉCOULÉ"}};
    case Outcome::DeadEnd:
      return {"x", {"THE PIECES LEFT\nWILL NOT FIT", "LES PIÈCES RESTANTES\nNE RENTRERONT PLUS"}};
    case Outcome::NoMoves:
      break;
  }
  // Outside the switch, so that the function returns a value on every path.
  return {"l", {"NO MOVES LEFT", "PLUS AUCUN COUP"}};
}

std::string UnlockText(EndlessMode mode) {
  return fmt::format("<size=76><color=#{}>{}</color></size>\n{}{}\n<size=40>{}</size>", GoldHex,
                     L::T("NEW MODE!", "NOUVEAU MODE !"), L::T("ENDLESS: ", "SANS FIN : "), ModeName(mode),
                     L::T("Open it from the menu", "Accessible au menu"));
}

// The pieces to blame for a loss: those that fit nowhere, or all of them when each would fit alone.
std::vector<Node> StuckPieces(const PlayState& state) {
  // Empty slots are skipped, so an empty tray gives an empty list and nothing blinks.
  std::vector<Node> all;
  std::vector<Node> stuck;
  for (const auto& piece : state.tray) {
    if (!piece) continue;
    all.push_back(piece->rt);
    if (!state.board.CanPlaceAnywhere(piece->shape)) stuck.push_back(piece->rt);
  }
  return stuck.empty() ? all : stuck;
}

Routine Blink(Node piece) {
  float time = 0;
  co_await EveryFrame(piece, [&](float delta) {
    time += delta;
    // The cosine starts at full opacity, falls to 0.15 after a quarter of a second and is back at
    // full after half a second.
    piece.SetOpacity(Lerp(0.15f, 1, (std::cos(4 * Pi * time) + 1) / 2));
  });
}

}  // namespace

// The phrases are translated in ShowPanel, but `text` and `reward` arrive in the player's
// language. An empty reward means that there is none.
struct LevelEnd::Report {
  Phrase title;
  std::string text;
  Phrase button;
  std::string reward{};
};

LevelEnd::LevelEnd(const Context& context, BoardPlay& play) : Context(context), play(play) {
  // The capture refers to the BoardPlay object itself, so it stays valid after the constructor
  // returns, for as long as that object lives.
  kit.OnClick(screens.end.mainButton, [&play] { play.NewGame(); });
  kit.OnClick(screens.end.menuButton, [this] { navigation.ShowMenu(); });
}

void LevelEnd::End(Outcome outcome) {
  const bool won = outcome == Outcome::Won;
  // A loss with the clock run out is told as lost time, whatever outcome was passed in. A win in
  // the last instant stays a win.
  if (!won && play.levelClock.TimeIsUp()) outcome = Outcome::TimeUp;
  navigation.Halt();
  // A finished run must not be there to resume.
  if (state.CanBeSaved()) play.savedRuns.DropRun();
  play.character.OnLevelEnd(won);
  stats.GameEnd(EndingOf(outcome).statsCode, state.score);
  sfx.Play(won ? Sound::Win : Sound::Fail);
  sfx.Buzz(won ? Vibration::Success : Vibration::Failure);

  // Endless is tested first: such a run gets the game-over report whatever the outcome, and its
  // level is not advanced.
  ShowPanel(state.endless ? GameOver() : won ? Advance() : Failure(outcome), won);
  // Only a loss for want of room has pieces to blame.
  if (won || outcome == Outcome::TimeUp) return;
  for (const Node& piece : StuckPieces(state)) routines.Start(Blink(piece));
}

void LevelEnd::StopPeeking() {
  screens.end.panel.SetOpacity(1);
}

LevelEnd::Report LevelEnd::GameOver() const {
  return {{"GAME OVER", "PARTIE TERMINÉE"},
          fmt::format("SCORE {}\n{} {}", state.score, L::T("BEST", "RECORD"), state.best),
          {"PLAY AGAIN", "REJOUER"}};
}

LevelEnd::Report LevelEnd::Advance() {
  Report report{{"LEVEL CLEAR!", "NIVEAU RÉUSSI\u00A0!"},
                fmt::format("{}\nSCORE {}", LevelLabel(state.level), state.score),
                {"NEXT LEVEL", "NIVEAU SUIVANT"}};
  // The story's first level is played again and again until the story opens.
  if (!state.story || state.storyOpen) state.level = SaturatingAdd(state.level, 1);
  guard.SaveInt(state.story ? StoryKey(state.slot) : SlotKey(state.slot), state.level);

  for (const EndlessMode mode : AllEndlessModes) {
    const int number = static_cast<int>(mode);
    // Tests for equality with the level just reached, so a mode is announced on the win that
    // unlocks it and not again on later ones.
    if (state.story || state.level != Challenge::EndlessUnlock[number]) continue;
    stats.Event(fmt::format("unlock{}", number));
    report.reward = UnlockText(mode);
  }
  return report;
}

LevelEnd::Report LevelEnd::Failure(Outcome outcome) const {
  return {{"LEVEL FAILED", "NIVEAU RATÉ"},
          LevelLabel(state.level) + "\n" + L::T(EndingOf(outcome).reason),
          {"RETRY", "RÉESSAYER"}};
}

void LevelEnd::ShowPanel(const Report& report, bool won) {
  const EndView& end = screens.end;
  const bool rewarded = !report.reward.empty();
  const Heights heights = rewarded ? AboveReward : Plain;
  end.title.SetText(L::T(report.title)).SetPosition({0, heights.title});
  end.text.SetText(report.text).SetPosition({0, heights.text});
  end.mainButton.label.SetText(L::T(report.button));
  end.hideButton.label.SetText(L::T("HIDE <size=30>(hold)</size>", "MASQUER <size=30>(maintiens)</size>"));
  end.hideButton.SetActive(!won);
  // Set even when empty, which wipes the reward of an earlier win.
  end.rewardText.SetText(report.reward);
  end.rewardPanel.SetActive(rewarded);
  ShowInFront(end.panel);
  // Started as a routine of its own, so the panel's setup goes on without waiting for the blur.
  routines.Start(play.blur.BlurBehind(end.panel, end.backdrop));
  if (rewarded) {
    end.rewardPop.Bump(RewardPop);
    sfx.Play(Sound::Bonus);
  }
}

}  // namespace korvane
