/*
 * Leads him into the message log, where he plays with the letters until he finds his name.
 * ChatJump may send him there once a game, or lets him read on the spot if the log is not shown.
 * Each read is counted per slot in the guarded store, and once the count is high enough a routine
 * plays the guesses and ends in LearnName. From then until the next NewGame he shouts the name at
 * intervals, driven by Step.
 */
#include "story/naming.h"

#include "audio/sfx.h"
#include "base/rng.h"
#include "base/utf8.h"
#include "engine/clock.h"
#include "play/board_play.h"
#include "services/stats.h"
#include "store/guard.h"
#include "story/stored_count.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr int ReadsToName = 3;
constexpr double JumpChance = 0.06;
constexpr int ScrambleAttempts = 8;
constexpr float GuessSeconds = 1.6f;

constexpr auto Shout = "ZIZOV !";
constexpr Phrase FirstGuess{"BL... BLOCK?", "BL... BLOC ?"};
constexpr Phrase SecondGuess{"MO... MOO... MOSHY?", "MO... MOU... MOCHE ?"};
constexpr Phrase RightGuess{"ZIZOV!", "ZIZOV !"};

// Tries one place in the text. His name is safe from him.
bool SwapTwoLetters(std::string& text, Rng& rng) {
  // Works on decoded characters, as swapping bytes would tear an accented letter apart.
  std::u32string letters = Utf8::Decode(text);
  if (letters.size() < 2 || text.find("ZIZOV") != std::string::npos) return false;
  // Leaves room for the right neighbour: in a text of 5 characters, i runs from 0 to 3.
  const int i = rng.Next(static_cast<int>(letters.size()) - 1);
  // Equal letters are refused because swapping them would change nothing, yet count as a success.
  if (!Utf8::IsLetter(letters[i]) || !Utf8::IsLetter(letters[i + 1]) || letters[i] == letters[i + 1]) return false;
  std::swap(letters[i], letters[i + 1]);
  text = Utf8::Encode(letters);
  return true;
}

}  // namespace

// Restores the name but not the shouting, which belongs to the game in which he learned it.
void Naming::LoadName() {
  named = guard.Load(NamedKey(state.slot)) == 1;
}

void Naming::NewGame() {
  chatJumped = false;
  shoutAt.reset();
}

void Naming::Step() {
  if (shoutAt && clock.Time() >= *shoutAt) ShoutName();
}

void Naming::ShoutName() {
  if (!Shouting()) return;
  play.log.Log(Shout);
  // Planning anew after every shout also restarts the wait when a shout was called for from
  // outside.
  PlanShout();
}

void Naming::PlanShout() {
  shoutAt = clock.Time() + jitter.Range(12, 18);
}

bool Naming::ChatJump() {
  // The dice come last, so no random number is spent when he could not go anyway.
  if (named || chatJumped || zizov.refuges.Hiding() || !rng.Chance(JumpChance)) return false;
  const auto spot = zizov.ZizovSpot();
  if (!spot) return false;
  chatJumped = true;
  if (!screens.hud.logBox.IsShown()) {
    ReadInPlace(*spot);
    return true;
  }

  zizov.effects.Sparkle(*spot);
  zizov.refuges.MoveTo(Refuge::Log);
  sfx.Play(Sound::Giggle);
  const std::string jumps = L::T(" JUMPS INTO THE LETTERS.", " SAUTE DANS LES LETTRES.");
  zizov.speech.Chat(zizov.speech.ZizovName() + jumps, Urgency::Important);
  stats.Event("blocky_chatjump");
  ReadLog();
  return true;
}

void Naming::ReadLog() {
  // The read is counted before the routine starts, so it is kept even if the routine is cut short.
  routines.Start(ChatPlay(ReadFindsName()));
}

// On a screen too short for the log.
void Naming::ReadInPlace(Vec2 spot) {
  stats.Event("blocky_readinplace");
  if (ReadFindsName()) {
    routines.Start(NameInBubbles());
  } else {
    const std::string letters = L::T("LETTERS... A, B, C...", "DES LETTRES... A, B, C...");
    play.bubble.ShowBubble(letters, spot, Speech::LineSeconds, BubbleKind::Thought);
  }
}

bool Naming::ReadFindsName() {
  // With 2 reads stored, this one makes 3 and finds the name. Reads go on being counted once he
  // has it, and every call counts as one, so call this once per read.
  const int reads = StoredCount(guard.Load(ReadsKey(state.slot))) + 1;
  guard.SaveInt(ReadsKey(state.slot), reads);
  return reads >= ReadsToName && !named;
}

Routine Naming::ChatPlay(bool findName) {
  if (findName) {
    co_await Wait(1.5f);
    for (const Phrase& guess : {FirstGuess, SecondGuess}) {
      play.log.Log(L::T(guess));
      co_await Wait(GuessSeconds);
    }
    play.log.Log(Shout);
    LearnName();
  }

  const Node figure = zizov.refuges.Haven();
  // Ends when his figure in the log is gone.
  while (figure) {
    co_await Wait(jitter.Range(1, 1.7f));
    const float room = screens.hud.logBox.Size().x / 2 - 50;
    figure.SetPosition({jitter.Range(-room, room), jitter.Range(-20, 20)});
    // While he is shouting, he leaves the letters alone. Otherwise he spells only if no swap
    // worked.
    if (!Shouting() && !ScrambleLog()) Spell();
  }
}

Routine Naming::NameInBubbles() {
  for (const Phrase& guess : {FirstGuess, SecondGuess, RightGuess}) {
    if (const auto spot = zizov.ZizovSpot()) play.bubble.ShowBubble(L::T(guess), *spot, 1.5f);
    co_await Wait(GuessSeconds);
  }
  LearnName();
}

void Naming::LearnName() {
  sfx.Play(Sound::Giggle);
  // Set before the later steps, so that Named already answers true while they run.
  named = true;
  PlanShout();
  guard.SaveInt(NamedKey(state.slot), 1);
  stats.Event("blocky_named");
}

bool Naming::ScrambleLog() {
  std::vector<LogLine>& lines = play.log.logLines;
  for (int attempt = 0; attempt < ScrambleAttempts && !lines.empty(); ++attempt) {
    // A failed try picks another line at random, possibly the same one, and after eight failures
    // he gives up.
    if (!SwapTwoLetters(lines[rng.Next(static_cast<int>(lines.size()))].text, rng)) continue;
    play.log.RenderLog();
    sfx.Play(Sound::Tick);
    return true;
  }
  return false;
}

void Naming::Spell() {
  const std::string letters = named ? "M O C H I" : "A B C";
  // Skips the message if it is already the last one, so that idle spelling does not flood the log.
  if (play.log.logLines.empty() || play.log.logLines.back().text != letters) play.log.Log(letters);
}

}  // namespace korvane
