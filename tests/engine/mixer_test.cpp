/*
 * Checks the mixer's output sample by sample: each mixer test plays clips, pulls samples through
 * Render and compares them with values worked out by hand or with a computed sine. The clock
 * advances as samples are rendered or skipped, so these results do not depend on real time. The
 * last test lets an SDL audio device move the clock instead, and so has to wait for it.
 */
#include "engine/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

#include "engine/audio_device.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;

SharedClip Clip(std::vector<float> samples, int rate = Mixer::Rate) {
  return std::make_shared<AudioClip>("clip", rate, std::move(samples));
}

std::vector<float> Sine(double frequency, int rate, int count) {
  std::vector<float> samples(count);
  for (int i = 0; i < count; ++i) samples[i] = 0.5f * std::sin(2 * std::numbers::pi * frequency * i / rate);
  return samples;
}

std::vector<float> Render(Mixer& mixer, int count) {
  // The 9 lies far outside the range of sound, so a sample that the mixer leaves unwritten fails
  // the comparison.
  std::vector<float> out(count, 9);
  mixer.Render(out);
  return out;
}

TEST(Mixer, OneShotsOverlapAndEnd) {
  Mixer mixer;
  mixer.PlayOneShot(Clip({0.25f, 0.5f, 0.25f}), 1);
  EXPECT_THAT(Render(mixer, 1), ElementsAre(0.25f));
  mixer.PlayOneShot(Clip({0.25f, 0.25f, 0.25f}), 0.5f);
  mixer.PlayOneShot(Clip({}), 1);
  // The second clip joins at the first one's second sample, at half volume: 0.5 + 0.125, then 0.25
  // + 0.125, then 0.125 alone. The empty clip adds nothing.
  EXPECT_THAT(Render(mixer, 4), ElementsAre(0.625f, 0.375f, 0.125f, 0));
}

TEST(Mixer, ClipsScheduledAtDifferentMomentsStartOnTheSameSample) {
  Mixer mixer;
  AudioSource first(mixer);
  AudioSource second(mixer);
  first.SetVolume(1);
  second.SetVolume(1);
  mixer.Skip(3);
  const double start = mixer.Clock() + 5.0 / Mixer::Rate;

  first.PlayAt(Clip({0.25f}), start);
  EXPECT_THAT(Render(mixer, 3), ElementsAre(0, 0, 0));
  second.PlayAt(Clip({0.5f}), start);
  EXPECT_TRUE(first.IsPlaying());
  // The start was five samples ahead and three have been rendered, so both clips sound at index 2:
  // 0.25 + 0.5.
  EXPECT_THAT(Render(mixer, 4), ElementsAre(0, 0, 0.75f, 0));
  EXPECT_FALSE(first.IsPlaying());
}

TEST(Mixer, AHalfRateLoopIsResampledCleanlyAcrossItsSeam) {
  Mixer mixer;
  AudioSource source(mixer);
  source.SetVolume(1);
  // At 22050 samples a second, 441 of them hold 100 whole periods of 5000 Hz, so the end of the
  // loop meets its beginning. The 3000 samples rendered use 1500 of the clip's and cross the seam
  // three times.
  source.Play(Clip(Sine(5000, 22050, 441), 22050), true);

  const std::vector<float> expected = Sine(5000, Mixer::Rate, 3000);
  EXPECT_THAT(Render(mixer, 3000), ::testing::Pointwise(::testing::FloatNear(0.001f), expected));
}

TEST(Mixer, SkippingOrBeingSilentLosesNoPlace) {
  Mixer mixer;
  AudioSource source(mixer);
  const std::vector<float> wave = Sine(100, Mixer::Rate, Mixer::Rate);
  source.PlayAt(Clip(wave), 0.1);
  Render(mixer, 5000);
  source.SetVolume(1);
  mixer.Skip(0.5);
  // The clock stands at 5000 + 22050 samples and the clip began at 4410, although nothing was
  // heard of it until now. The next half second passes its end at 48510.
  EXPECT_THAT(Render(mixer, 1), ElementsAre(wave[5000 + 22050 - 4410]));
  mixer.Skip(0.5);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(Mixer, AVolumeChangeGlides) {
  Mixer mixer;
  AudioSource source(mixer);
  // Looping one constant sample makes the output half the current volume, so a jump in the volume
  // is a jump between neighbouring samples.
  source.Play(Clip({0.5f}), true);
  source.SetVolume(1);
  const std::vector<float> out = Render(mixer, 4410);
  EXPECT_LT(out.front(), 0.002f);
  EXPECT_EQ(std::ranges::adjacent_find(out, [](float a, float b) { return std::abs(b - a) > 0.002f; }), out.end());
  EXPECT_NEAR(out.back(), 0.5f, 0.001f);
}

TEST(Mixer, APileOfSoundsIsTurnedDownNotClipped) {
  Mixer mixer;
  const std::vector<float> wave = Sine(441, Mixer::Rate, 2000);
  // A hundred sines with a peak of 0.5 add up to 50. Turned down to a peak of 1, the sum is twice
  // a single wave.
  for (int i = 0; i < 100; ++i) mixer.PlayOneShot(Clip(wave), 1);
  const std::vector<float> out = Render(mixer, 2000);
  EXPECT_LE(std::ranges::max(out), 1);
  // Past the first crest it is still a sine.
  for (int i = 100; i < 2000; ++i) ASSERT_NEAR(out[i], 2 * wave[i], 0.03f) << i;
}

TEST(AudioDevice, DrivesTheClockUnlessPausedOrMissing) {
  Mixer mixer;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
  EXPECT_FALSE(AudioDevice(mixer).IsOpen());

  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  AudioDevice device(mixer);
  ASSERT_TRUE(device.IsOpen());
  while (mixer.Clock() == 0) std::this_thread::yield();
  device.SetPaused(true);
  // The comparison below holds only if the clock has already stopped when SetPaused returns.
  const double paused = mixer.Clock();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(mixer.Clock(), paused);
}

}  // namespace
}  // namespace korvane
