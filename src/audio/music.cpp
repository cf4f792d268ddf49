/*
 * Decides what music is heard. Requests record what is wanted, and `Step` moves towards it frame
 * by frame: it fades levels, changes tracks once their sound is ready, and sets the volume of all
 * sources last. A single track and the game layers have separate levels, so one can fade out while
 * the other comes in. Game pieces are prepared one ahead, so that the next can render while the
 * current one plays.
 */
#include "audio/music.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "audio/track.h"
#include "base/rng.h"

namespace korvane {
namespace {

constexpr const char* OnKey = "music";
constexpr const char* VolumeKey = "musicVolume";
constexpr float DefaultVolume = 0.6f;
// Even at full volume the music stays under the sound effects.
constexpr float FullLevel = 0.5f;

constexpr const char* MenuTrack = "menu";
constexpr float FadeSeconds = 0.7f;
// The whole way from dark to joyful, two units, takes 12 s.
constexpr float SecondsPerMoodUnit = 6;
// Time enough to schedule all three layers before the first is due.
constexpr double StartDelay = 0.1;
constexpr double ShortestPiece = 1;

// In the order of `Music::Moods`.
constexpr int Joyful = 0;
constexpr int Neutral = 1;
constexpr int Dark = 2;

// Clamping the target to one step around the value lands exactly on it instead of overshooting:
// from 0.95 towards 1 by 0.1 gives 1. The tests for a level of 0 rely on this. The step must not
// be negative.
float MoveToward(float value, float target, float step) {
  return std::clamp(target, value - step, value + step);
}

}  // namespace

Music::Music(Mixer& mixer, Preferences& preferences, const Resources& resources, std::uint64_t seed)
    : mixer(mixer),
      resources(resources),
      setting(preferences, OnKey, VolumeKey, DefaultVolume),
      renders(std::make_unique<RenderQueue>()),
      single(mixer),
      layers{AudioSource(mixer), AudioSource(mixer), AudioSource(mixer)} {
  Rng rng(seed);
  std::iota(order.begin(), order.end(), 1);
  // Shuffles the numbers 1 to 15 by swapping each place, from the last down, with one at or below
  // it.
  for (int n = Pieces - 1; n > 0; --n) std::swap(order[n], order[rng.Next(n + 1)]);
  // Renders run in the order asked, so the menu track is requested before the first game piece.
  Single(MenuTrack);
  PrepareNextPiece();
}

// Defined here because the header only declares `Track` and `RenderQueue`, and their owners need
// the full types to delete them. `renders` is declared before the tracks, so it is destroyed after
// them.
Music::~Music() = default;

void Music::Play(std::string_view name, bool loop) {
  wantSingle = name;
  wantLoop = loop;
  wantGame = false;
  // A failed track gets another try for each request, where one for each frame would flood the log.
  if (const auto known = singles.find(*wantSingle); known != singles.end() && known->second->Failed()) {
    singles.erase(known);
  }
}

void Music::Menu() {
  Play(MenuTrack, true);
}

void Music::Game() {
  wantSingle.reset();
  wantGame = true;
}

void Music::Mood(float target) {
  moodTarget = std::clamp(target, -1.0f, 1.0f);
}

void Music::Step(float deltaSeconds) {
  StepSingle(deltaSeconds / FadeSeconds);
  StepGame(deltaSeconds / FadeSeconds);
  mood = MoveToward(mood, moodTarget, deltaSeconds / SecondsPerMoodUnit);
  SetVolumes();
}

Track& Music::Single(const std::string& name) {
  std::unique_ptr<Track>& track = singles[name];
  if (!track) track = std::make_unique<Track>(*renders, resources, name);
  return *track;
}

void Music::StepSingle(float fade) {
  // A request for the track already in place does not restart it, and a changed `wantLoop` has no
  // effect on it.
  if (currentSingle == wantSingle) {
    if (currentSingle) singleLevel = MoveToward(singleLevel, 1, fade);
    return;
  }
  const SharedClip clip = wantSingle ? Single(*wantSingle).Clip() : nullptr;
  if (wantSingle && !clip) return;  // the old track plays on until the new one is ready

  // The new track starts only after the old one has faded to 0, so the source is never switched
  // while audible.
  singleLevel = MoveToward(singleLevel, 0, fade);
  if (singleLevel > 0) return;
  currentSingle = wantSingle;
  clip ? single.Play(clip, wantLoop) : single.Stop();
}

void Music::StepGame(float fade) {
  if (wantGame) {
    // The neutral layer stands for all three, as they start together. The time limit keeps the
    // frames just after a start from scheduling another piece before this one is heard.
    if (!layers[Neutral].IsPlaying() && mixer.Clock() >= earliestNextPiece) StartNextPiece();
    gameLevel = MoveToward(gameLevel, 1, fade);
  } else if (gameLevel > 0) {
    gameLevel = MoveToward(gameLevel, 0, fade);
    // Until the fade is complete the layers keep running, so a quick return to the game picks up
    // the same piece.
    if (gameLevel == 0) std::ranges::for_each(layers, &AudioSource::Stop);
  }
}

void Music::PrepareNextPiece() {
  // After the fifteenth piece the same order begins again. Number 7 asks for "jeu7_joie",
  // "jeu7_neutre" and "jeu7_sombre".
  const int number = order[piecesPrepared++ % Pieces];
  for (std::size_t i = 0; i < Moods.size(); ++i) {
    nextPiece[i] = std::make_unique<Track>(*renders, resources, fmt::format("jeu{}{}", number, Moods[i]));
  }
}

void Music::StartNextPiece() {
  // Once every piece has failed in a row, no more are tried; a piece that starts sets the count
  // back to 0.
  if (skippedInARow == Pieces) return;
  // One failed layer rules out the whole piece. This is tested before the wait for the clips,
  // which a failed track might never end.
  if (std::ranges::any_of(nextPiece, &Track::Failed)) {
    if (++skippedInARow < Pieces) PrepareNextPiece();
    return;
  }
  if (!std::ranges::all_of(nextPiece, [](const auto& track) { return track->Clip() != nullptr; })) return;

  const double start = mixer.Clock() + StartDelay;
  // One start time shared by the three layers keeps them in step with each other.
  for (std::size_t i = 0; i < layers.size(); ++i) layers[i].PlayAt(nextPiece[i]->Clip(), start);
  earliestNextPiece = start + ShortestPiece;
  skippedInARow = 0;
  PrepareNextPiece();
}

void Music::SetVolumes() {
  const float volume = On() ? Volume() * FullLevel : 0;
  single.SetVolume(volume * singleLevel);
  // The shares add up to 1: a mood of 0.25 gives 0.25 joyful, 0.75 neutral and no dark.
  layers[Joyful].SetVolume(volume * gameLevel * std::max(mood, 0.0f));
  layers[Neutral].SetVolume(volume * gameLevel * (1 - std::abs(mood)));
  layers[Dark].SetVolume(volume * gameLevel * std::max(-mood, 0.0f));
}

}  // namespace korvane
