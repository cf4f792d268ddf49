#include "engine/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/numbers.h"

namespace korvane {
namespace {

// Beyond this many one-shots, nobody misses the oldest.
constexpr std::size_t MaxOneShots = 32;

// The share of the way to its volume that a gain goes in one sample: most of it in 10 ms.
constexpr float Glide = 1 / (0.01f * Mixer::Rate);
constexpr float Inaudible = 1e-4f;

// The mix passes untouched up to this level. Above it, it is turned down, and comes back in about 0.2 s.
constexpr float Knee = 0.8f;
constexpr float PeakRelease = 1 - 1 / (0.2f * Mixer::Rate);

// A value between two samples is read through a windowed sinc, which adds no whistle above the clip's own band.
constexpr int Taps = 16;
constexpr int Phases = 32;
using Kernel = std::array<float, Taps>;

std::array<Kernel, Phases> MakeKernels() {
  std::array<Kernel, Phases> kernels{};
  for (int phase = 0; phase < Phases; ++phase) {
    for (int tap = 0; tap < Taps; ++tap) {
      const float angle = Pi * (tap + 1 - Taps / 2.0f - static_cast<float>(phase) / Phases);
      const float blackman = 0.42f + 0.5f * std::cos(2 * angle / Taps) + 0.08f * std::cos(4 * angle / Taps);
      kernels[phase][tap] = angle == 0 ? 1 : blackman * std::sin(angle) / angle;
    }
  }
  return kernels;
}

const std::array<Kernel, Phases> Kernels = MakeKernels();

float SampleAt(std::span<const float> samples, std::int64_t position, bool loop) {
  const std::int64_t index = position / Mixer::Rate;
  const std::int64_t phase = position % Mixer::Rate * Phases / Mixer::Rate;
  if (phase == 0) return samples[index];

  const std::int64_t size = std::ssize(samples);
  float sum = 0;
  for (std::int64_t at = index + 1 - Taps / 2; const float weight : Kernels[phase]) {
    if (at >= 0 && at < size) {
      sum += weight * samples[at];
    } else if (loop) {
      sum += weight * samples[(at % size + size) % size];
    }
    ++at;
  }
  return sum;
}

}  // namespace

std::int64_t Mixer::Voice::End() const {
  return clip ? std::ssize(clip->samples) * Rate : 0;
}

bool Mixer::Voice::IsPlaying() const {
  return position < End();
}

void Mixer::Voice::Mix(std::int64_t now, std::span<float> out) {
  if (!IsPlaying() || std::max(gain, volume) < Inaudible) return Skip(now, std::ssize(out));

  const std::int64_t end = End();
  for (std::int64_t i = std::max<std::int64_t>(start - now, 0); i < std::ssize(out) && position < end; ++i) {
    gain += (volume - gain) * Glide;
    out[i] += gain * SampleAt(clip->samples, position, loop);
    position += clip->rate;
    if (loop && position >= end) position -= end;
  }
}

void Mixer::Voice::Skip(std::int64_t now, std::int64_t count) {
  gain = volume;
  if (!IsPlaying()) return;
  position += (count - std::clamp<std::int64_t>(start - now, 0, count)) * clip->rate;
  if (loop) position %= End();
}

void Mixer::PlayOneShot(SharedClip clip, float volume) {
  if (onPlay) onPlay(clip);
  const std::scoped_lock lock(mutex);
  // Finished voices go here, so that the thread that renders never frees memory.
  std::erase_if(oneShots, [](const Voice& voice) { return !voice.IsPlaying(); });
  if (oneShots.size() == MaxOneShots) oneShots.erase(oneShots.begin());
  oneShots.push_back({.clip = std::move(clip), .volume = volume, .gain = volume});
}

double Mixer::Clock() const {
  const std::scoped_lock lock(mutex);
  return static_cast<double>(now) / Rate;
}

void Mixer::Render(std::span<float> out) {
  std::ranges::fill(out, 0.0f);
  const std::scoped_lock lock(mutex);
  for (Voice& voice : oneShots) voice.Mix(now, out);
  for (Voice* voice : sources) voice->Mix(now, out);
  Limit(out);
  now += std::ssize(out);
}

void Mixer::Skip(double seconds) {
  const std::int64_t count = std::llround(std::max(seconds, 0.0) * Rate);
  const std::scoped_lock lock(mutex);
  for (Voice& voice : oneShots) voice.Skip(now, count);
  for (Voice* voice : sources) voice->Skip(now, count);
  now += count;
}

// Scaling by the recent peak keeps the waves' shape, where bending each sample would flatten their tops.
void Mixer::Limit(std::span<float> out) {
  constexpr float Headroom = 1 - Knee;
  for (float& sample : out) {
    recentPeak = std::max({std::abs(sample), recentPeak * PeakRelease, Knee});
    const float excess = recentPeak - Knee;
    if (excess > 0) sample *= (Knee + Headroom * excess / (Headroom + excess)) / recentPeak;
  }
}

AudioSource::AudioSource(Mixer& mixer) : mixer(mixer) {
  const std::scoped_lock lock(mixer.mutex);
  mixer.sources.push_back(&voice);
}

AudioSource::~AudioSource() {
  const std::scoped_lock lock(mixer.mutex);
  std::erase(mixer.sources, &voice);
}

void AudioSource::Play(SharedClip clip, bool loop) {
  Start(std::move(clip), loop, 0);
}

void AudioSource::PlayAt(SharedClip clip, double time) {
  Start(std::move(clip), false, std::llround(time * Mixer::Rate));
}

void AudioSource::Stop() {
  Start(nullptr, false, 0);
}

bool AudioSource::IsPlaying() const {
  const std::scoped_lock lock(mixer.mutex);
  return voice.IsPlaying();
}

void AudioSource::SetVolume(float volume) {
  const std::scoped_lock lock(mixer.mutex);
  voice.volume = volume;
}

void AudioSource::Start(SharedClip clip, bool loop, std::int64_t start) {
  if (clip && mixer.onPlay) mixer.onPlay(clip);
  const std::scoped_lock lock(mixer.mutex);
  voice.clip.swap(clip);  // the old clip is freed once the lock is released
  voice.loop = loop;
  voice.gain = voice.volume;
  voice.start = start;
  voice.position = 0;
}

}  // namespace korvane
