/*
 * Checks that the music follows the game: which piece starts on which screen, and whether two
 * scenes last as long as their music. Game time advances in small steps, while the length of a cue
 * comes from rendering its score, so a change to either the scene or the score can break the
 * match.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "audio/chip_synth.h"
#include "audio/scores.h"
#include "support/backstage_gestures.h"

namespace korvane {
namespace {

constexpr float Step = 0.05f;

// Renders take real time, so the game's own is let pass in small steps until a clip of that name starts.
bool Hears(Player& player, std::string_view name) {
  const auto matches = [&](const std::string& sound) { return sound.starts_with(name); };
  // Gives up after 2000 tries, which is at least 20 seconds of real time and 100 of game time.
  // TakeSounds empties the list, so a clip heard here is not found again by the next call.
  for (int tries = 0; tries < 2000; ++tries) {
    if (std::ranges::any_of(player.TakeSounds(), matches)) return true;
    player.Frame(Step);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Accurate to one step. After 120 seconds it returns the time all the same, so the caller's
// comparison has to catch an event that did not come.
float SecondsUntil(Player& player, const std::function<bool()>& done) {
  float seconds = 0;
  for (; seconds < 120 && !done(); seconds += Step) player.Frame(Step);
  return seconds;
}

float SecondsOf(std::string_view cue) {
  // The cue must be in the list, since the found entry is read at once. Samples divided by the
  // rate give seconds.
  const auto score = std::ranges::find(MusicScores(), cue, &Resource::name);
  return static_cast<float>(ChipSynth::Render(score->bytes).size()) / ChipSynth::Rate;
}

TEST(GameMusic, FollowsThePlayerFromTheMenusIntoAGameAndBack) {
  HarnessSetup setup;
  setup.resources.Add(MusicScores());
  Player player(std::move(setup));
  EXPECT_TRUE(Hears(player, "menu"));
  player.PlayLevel(2);
  EXPECT_TRUE(Hears(player, "jeu"));
  player.Run(1);
  player.GetGame().ShowMenu();
  EXPECT_TRUE(Hears(player, "menu"));
}

TEST(GameMusic, TheRevelationEndsAsTheHubOpens) {
  Player player;
  FallThroughFloor(player);
  player.State().score = player.State().rules.target - 1;
  SecondsUntil(player, [&] { return !player.FindAll("Front").empty(); });
  const float scene = SecondsUntil(player, [&] { return player.Sees("TOUCH A PRISONER"); });
  // Lets the music be from 0 to 1 second longer than the scene.
  EXPECT_NEAR(SecondsOf("Music/revelation"), scene + 0.5f, 0.5f) << "its tail may fade under the next piece";
}

TEST(GameMusic, TheEscapeEndsOnTheSlam) {
  // The slam belongs this many seconds before the end of the piece.
  constexpr float LastChord = 2.5f;
  Player player;
  EnterHub(player, AllFreed);
  SecondsUntil(player, [&] { return player.Sees("WAKE UP"); });
  // Taking the vibrations uses them up, so the second wait finds the next jolt and not the first
  // one again.
  const auto jolt = [&] { return std::ranges::count(player.TakeVibrations(), Vibration::Heavy) > 0; };
  const float fusion = SecondsUntil(player, jolt);
  const float slam = fusion + SecondsUntil(player, jolt);
  EXPECT_NEAR(SecondsOf("Music/evasion") - LastChord, slam, 0.5f);
}

}  // namespace
}  // namespace korvane
