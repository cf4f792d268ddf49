/*
 * Checks synthesised sounds sample by sample, and the player that mixes them by its output. The
 * fixture holds the mixer, haptics and preferences outside the player, so a second player built on
 * the same preferences sees what the first one stored.
 */
#include "audio/sfx.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/preferences.h"

namespace korvane {
namespace {

TEST(Sounds, HaveTheirLengthsAndNeitherClipNorClick) {
  const std::pair<const char*, std::size_t> expected[SoundCount] = {
      {"Click", 4900}, {"Place", 7875}, {"Slide", 7938}, {"Clear", 27587}, {"Bonus", 35721}, {"Win", 42336},
      {"Fail", 42336}, {"Tick", 5512},  {"Dust", 22050}, {"Hurt", 14994},  {"Ouch", 8820},   {"Giggle", 24255}};
  for (int sound = 0; const auto& [name, length] : expected) {
    SCOPED_TRACE(name);
    const AudioClip clip = Synthesise(static_cast<Sound>(sound++));
    EXPECT_EQ(clip.name, name);
    EXPECT_EQ(clip.samples.size(), length);
    EXPECT_THAT(std::ranges::max(clip.samples), ::testing::AllOf(::testing::Gt(0.15f), ::testing::Lt(1)));
    EXPECT_EQ(clip.samples.front(), 0);
  }
}

TEST(Sounds, ChimesRingOnUnderEachOther) {
  const auto chime = [](double frequency, int j) {
    const double t = j / 44100.0;
    const double angle = 2 * std::numbers::pi * frequency * t;
    // Outside its 24500 samples a chime is silent, so n - 3087 keeps the second one out until 3087
    // / 44100 = 0.07 s have passed, and the two then add up.
    if (j < 0 || j >= 24500) return 0.0;
    return (1 - j / 24500.0) * std::min(1.0, 300 * t) * std::exp(-9 * t) * 0.35 *
           (std::sin(angle) + 0.3 * std::sin(2 * angle));
  };
  for (int n = 0; const float sample : Synthesise(Sound::Clear).samples) {
    ASSERT_NEAR(sample, chime(659, n) + chime(880, n - 3087), 1e-6) << n;
    ++n;
  }
}

struct SfxTest : ::testing::Test {
  Mixer mixer;
  Haptics haptics;
  Preferences preferences;
};

TEST_F(SfxTest, SoundAndVibrationFollowTheirOwnSwitches) {
  int vibrations = 0;
  haptics.onPlay = [&](Vibration) { ++vibrations; };
  Sfx sfx(mixer, haptics, preferences);
  const auto playBoth = [&] {
    sfx.Play(Sound::Click);
    sfx.Buzz(Vibration::Light);
    std::vector<float> out(5000);
    mixer.Render(out);
    // Dividing by the peak of the bare sound leaves the volume that was applied.
    return std::ranges::max(out) / std::ranges::max(Synthesise(Sound::Click).samples);
  };

  EXPECT_FLOAT_EQ(playBoth(), 0.7f);
  sfx.Set(false, 0.5f);
  EXPECT_EQ(playBoth(), 0);
  sfx.Set(true, 0.5f);
  sfx.SetHaptics(false);
  EXPECT_FLOAT_EQ(playBoth(), 0.5f);
  // Three calls buzz, but the last comes after SetHaptics(false); switching the sound off left the
  // second one's vibration alone.
  EXPECT_EQ(vibrations, 2);
}

TEST_F(SfxTest, SettingsAreKeptAndBroughtIntoRange) {
  preferences.SetInt("sound", 2);
  preferences.SetFloat("volume", 40);
  Sfx sfx(mixer, haptics, preferences);
  EXPECT_FALSE(sfx.On());
  EXPECT_EQ(sfx.Volume(), 1);

  // -0.2 is stored as 0, the lower end of the range, as 40 was read as 1 above.
  sfx.Set(true, -0.2f);
  sfx.SetHaptics(false);
  EXPECT_EQ(preferences.GetFloat("volume"), 0);
  const Sfx relaunched(mixer, haptics, preferences);
  EXPECT_TRUE(relaunched.On());
  EXPECT_FALSE(relaunched.Vibrates());
}

}  // namespace
}  // namespace korvane
