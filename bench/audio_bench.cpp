// Making sound: the effects at start-up, the scores in the background, and the mix on the device's thread.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "audio/chip_synth.h"
#include "audio/scores.h"
#include "audio/sound.h"
#include "engine/mixer.h"

namespace korvane {
namespace {

// Reports how many times faster than it plays the sound was made.
void CountSeconds(benchmark::State& state, double seconds) {
  state.counters["played"] = {seconds, benchmark::Counter::kIsIterationInvariantRate};
}

void SynthesiseAllEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (int sound = 0; sound < SoundCount; ++sound) benchmark::DoNotOptimize(Synthesise(static_cast<Sound>(sound)));
  }
}
BENCHMARK(SynthesiseAllEffects)->Unit(benchmark::kMillisecond);

void RenderLargestScore(benchmark::State& state) {
  const Resource score = std::ranges::max(MusicScores(), {}, [](const Resource& one) { return one.bytes.size(); });
  std::size_t samples = 0;
  for (auto _ : state) samples = ChipSynth::Render(score.bytes).size();
  CountSeconds(state, static_cast<double>(samples) / ChipSynth::Rate);
  state.SetLabel(std::string(score.name));
}
BENCHMARK(RenderLargestScore)->Unit(benchmark::kMillisecond);

void MixTwoLayers(benchmark::State& state) {
  const auto clip = std::make_shared<AudioClip>("", ChipSynth::Rate, ChipSynth::Render(MusicScores().front().bytes));
  Mixer mixer;
  AudioSource layers[] = {AudioSource(mixer), AudioSource(mixer)};
  for (AudioSource& layer : layers) {
    layer.SetVolume(0.25f);
    layer.Play(clip, true);
  }
  std::vector<float> out(512);
  for (auto _ : state) mixer.Render(out);
  CountSeconds(state, static_cast<double>(out.size()) / Mixer::Rate);
}
BENCHMARK(MixTwoLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane
