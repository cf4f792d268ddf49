/*
 * Plays synthetic scores through the real player and mixer, and measures how loud each one is in
 * the mix. A test adds its scores, calls Start, waits in Starts for the background renders, then
 * moves time on with Run. What began to play is recorded by the mixer's callback, and Level tells
 * the tones apart by frequency. This lets the tests follow fades, moods, the order of pieces and
 * the release of their clips.
 */
#include "audio/music.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <complex>
#include <deque>
#include <numbers>
#include <set>
#include <thread>

#include "audio/chip_synth.h"
#include "engine/preferences.h"
#include "engine/resources.h"

namespace korvane {
namespace {

// Every score is one steady tone, in an octave of its own, so that its level can be read from the mix.
constexpr int Joyful = 100;
constexpr int Neutral = 200;
constexpr int Dark = 400;
constexpr int Menu = 800;
constexpr int Cue = 1600;
constexpr float FrameSeconds = 0.05f;
constexpr float DefaultLevel = 0.3f;
constexpr float Tolerance = 0.01f;

struct MusicTest : ::testing::Test {
  void AddScore(std::string name, std::string text) {
    const Resource score{texts.emplace_back("Music/" + name), texts.emplace_back(std::move(text))};
    resources.Add({&score, 1});
  }

  void AddTone(std::string name, int frequency, int seconds) {
    // The tone is far longer than the score, so its closing fade lies beyond the end and the level
    // stays steady.
    AddScore(std::move(name), fmt::format("length {} soft 0\nW t 0 60 {} 1 0 0", seconds, frequency));
  }

  void AddPiece(int number, int seconds) {
    // Doubles the frequency from layer to layer, which matches the constants above as long as
    // Moods lists joyful, neutral and dark in that order.
    for (int frequency = Joyful; const std::string_view mood : Music::Moods) {
      AddTone(fmt::format("jeu{}{}", number, mood), std::exchange(frequency, frequency * 2), seconds);
    }
  }

  Music& Start() {
    // A piece starts three clips, but only its neutral layer goes into `played`, so that a piece
    // counts once. The clips are held weakly, or the test itself would keep them alive.
    mixer.onPlay = [this](const SharedClip& clip) {
      clips.push_back(clip);
      if (!clip->name.ends_with("_joie") && !clip->name.ends_with("_sombre")) played.push_back(clip->name);
    };
    return player.emplace(mixer, preferences, resources, 7);
  }

  void Run(float seconds) {
    // Rounds, because 0.35 / 0.05 may come out just below 7 and would lose a frame if truncated.
    // The player and the mixer advance by the same time.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) {
      player->Step(FrameSeconds);
      mixer.Skip(FrameSeconds);
    }
  }

  // Waits for the renders, with the game's time standing still, until one more track or piece starts.
  bool Starts() {
    const std::size_t before = played.size();
    // Sleeps at least 1 ms a try, so it gives up after 20 seconds or more and returns false.
    for (int tries = 0; tries < 20'000 && played.size() == before; ++tries) {
      player->Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return played.size() > before;
  }

  // Correlates a hundredth of a second with the wanted frequency. That is one cycle of the lowest
  // tone and a whole number of cycles of the others, so they cancel out. A triangle wave has odd
  // harmonics only, so no tone leaks into another an octave or more above. Dividing by the
  // fundamental of a full triangle, 8/π² of its peak, makes the result the volume.
  float Level(int frequency) {
    std::vector<float> out(Mixer::Rate / Joyful);
    mixer.Render(out);
    std::complex<double> sum;
    for (int i = 0; const double sample : out)
      sum += sample * std::polar(1.0, 2 * std::numbers::pi * frequency * i++ / Mixer::Rate);
    constexpr double Fundamental = ChipSynth::Peak * 8 / (std::numbers::pi * std::numbers::pi);
    return static_cast<float>(2 * std::abs(sum) / out.size() / Fundamental);
  }

  // References to a deque's elements survive later additions at its end, which a vector's might
  // not.
  std::deque<std::string> texts;
  Resources resources;
  Preferences preferences;
  Mixer mixer;
  std::optional<Music> player;
  std::vector<std::string> played;  // a piece is known by its neutral layer
  std::vector<std::weak_ptr<const AudioClip>> clips;
};

TEST_F(MusicTest, ATrackFadesOutBeforeTheNextFadesIn) {
  AddTone("menu", Menu, 2);
  AddTone("cue", Cue, 2);
  Music& music = Start();
  music.Menu();
  ASSERT_TRUE(Starts());
  Run(0.35f);
  EXPECT_NEAR(Level(Menu), DefaultLevel / 2, Tolerance);
  // Asking again for the track that is playing must not restart it. The wait then takes it past
  // the end of its 2 seconds twice.
  music.Menu();
  Run(4.5f);
  EXPECT_NEAR(Level(Menu), DefaultLevel, Tolerance) << "it loops";

  music.Play("cue", false);
  // The fade begins once the cue is rendered.
  while (Level(Menu) > DefaultLevel / 2) Run(FrameSeconds);
  EXPECT_THAT(played, ::testing::ElementsAre("menu"));
  // Long enough for the rest of the old track's fade and the whole rise of the cue.
  Run(1.2f);
  EXPECT_NEAR(Level(Cue), DefaultLevel, Tolerance);
  EXPECT_NEAR(Level(Menu), 0, Tolerance);
  Run(2);
  EXPECT_EQ(Level(Cue), 0) << "it plays once";
  EXPECT_THAT(played, ::testing::ElementsAre("menu", "cue"));
}

TEST_F(MusicTest, TheMoodMixesTheLayers) {
  AddPiece(1, 30);
  Music& music = Start();
  music.Set(true, 2);
  music.Game();
  ASSERT_TRUE(Starts());

  // A whole layer measures 0.5 here. The steps fit a mood that is held to -1..1 and moves by 1 in
  // 6 seconds: 3 seconds towards joyful give an even mix with neutral, and 9 seconds from joyful
  // towards dark end halfway between neutral and dark.
  const struct {
    float mood, seconds, joyful, neutral, dark;
  } steps[] = {
      {0, 1, 0, 0.5f, 0}, {3, 3, 0.25f, 0.25f, 0}, {3, 4, 0.5f, 0, 0}, {-1, 9, 0, 0.25f, 0.25f}, {-1, 4, 0, 0, 0.5f}};
  for (const auto& step : steps) {
    music.Mood(step.mood);
    Run(step.seconds);
    EXPECT_NEAR(Level(Joyful), step.joyful, Tolerance);
    EXPECT_NEAR(Level(Neutral), step.neutral, Tolerance);
    EXPECT_NEAR(Level(Dark), step.dark, Tolerance);
  }
  music.Set(false, 1);
  Run(FrameSeconds);
  EXPECT_EQ(Level(Dark), 0);
  EXPECT_EQ(preferences.GetInt("music"), 0);
  EXPECT_EQ(preferences.GetFloat("musicVolume"), 1);
}

TEST_F(MusicTest, PiecesFollowInOneShuffledOrderAndAreDroppedOncePlayed) {
  for (int number = 1; number <= Music::Pieces; ++number) AddPiece(number, 1);
  Start().Game();
  for (int piece = 0; piece < Music::Pieces + 2; ++piece) {
    ASSERT_TRUE(Starts());
    Run(1);
    // Moves the sound alone past the end of the piece, so that the next one cannot start before
    // the checks below.
    mixer.Skip(0.2);
    ASSERT_EQ(played.size(), piece + 1);
    // The three layers of the latest piece are still alive, those of earlier pieces are gone.
    EXPECT_EQ(std::ranges::count(clips, false, &std::weak_ptr<const AudioClip>::expired), 3);
  }
  EXPECT_EQ(std::set(played.begin(), played.end()).size(), Music::Pieces);
  EXPECT_FALSE(std::is_sorted(played.begin(), played.begin() + 5));
  // The second round repeats the order of the first, so its second piece is the same.
  EXPECT_EQ(played[Music::Pieces + 1], played[1]);
}

TEST_F(MusicTest, APieceSurvivesAShortAbsenceButNotALongOne) {
  AddPiece(1, 10);
  AddPiece(2, 10);
  Music& music = Start();
  music.Game();
  ASSERT_TRUE(Starts());
  Run(1);
  music.Menu();
  Run(0.35f);
  EXPECT_NEAR(Level(Neutral), DefaultLevel / 2, Tolerance);
  // Coming back during the fade raises the same piece again instead of starting another.
  music.Game();
  Run(1);
  EXPECT_NEAR(Level(Neutral), DefaultLevel, Tolerance);
  EXPECT_EQ(played.size(), 1);

  // A second outlasts the fade, so the piece is given up. No menu score exists in this test, which
  // leaves only pieces in `played`.
  music.Menu();
  Run(1);
  music.Game();
  ASSERT_TRUE(Starts());
  EXPECT_NE(played[1], played[0]);
}

TEST_F(MusicTest, MissingAndBrokenPiecesAreSkipped) {
  AddScore("jeu4_sombre", "length -1 soft 0");  // found before the sound one of that name
  // Its three layers are sound, but the broken score above is found first, and one bad layer rules
  // out the whole piece.
  AddPiece(4, 1);
  AddPiece(9, 1);
  ::testing::internal::CaptureStderr();
  Start().Game();
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(Starts());
    mixer.Skip(2);
  }
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::StartsWith("Music: jeu4_sombre line 1"));
  // Piece 9 is the only one left, so it follows itself.
  EXPECT_THAT(played, ::testing::ElementsAre("jeu9_neutre", "jeu9_neutre"));
}

}  // namespace
}  // namespace korvane
