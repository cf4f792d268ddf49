#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "audio/volume_setting.h"
#include "engine/mixer.h"

namespace korvane {

class RenderQueue;
class Resources;
class Track;

// Plays either one named track or the cycle of game pieces, fading from one to the other. A game piece is three
// layers that run together, joyful, neutral and dark, and the mood decides how much of each is heard.
class Music {
 public:
  static constexpr int Pieces = 15;
  static constexpr std::array<std::string_view, 3> Moods = {"_joie", "_neutre", "_sombre"};

  // The scores are the resources "Music/<name>". The seed decides the order of the game pieces.
  Music(Mixer& mixer, Preferences& preferences, const Resources& resources, std::uint64_t seed);
  ~Music();

  void Play(std::string_view name, bool loop);
  void Menu();
  void Game();
  // From -1, dark, to 1, joyful. The layers take some seconds to follow.
  void Mood(float target);

  // To be called every frame, whatever the game is doing.
  void Step(float deltaSeconds);

  bool On() const { return setting.On(); }
  float Volume() const { return setting.Volume(); }
  void Set(bool on, float volume) { setting.Set(on, volume); }

 private:
  Track& Single(const std::string& name);
  void StepSingle(float fade);
  void StepGame(float fade);
  void PrepareNextPiece();
  void StartNextPiece();
  void SetVolumes();

  Mixer& mixer;
  const Resources& resources;
  VolumeSetting setting;
  std::unique_ptr<RenderQueue> renders;

  AudioSource single;
  std::map<std::string, std::unique_ptr<Track>> singles;
  std::optional<std::string> wantSingle;
  std::optional<std::string> currentSingle;
  bool wantLoop = false;
  float singleLevel = 0;

  // Only the sources hold the current piece, so it is freed when the next takes its place.
  std::array<AudioSource, Moods.size()> layers;
  std::array<std::unique_ptr<Track>, Moods.size()> nextPiece;
  std::array<int, Pieces> order{};
  int piecesPrepared = 0;
  int skippedInARow = 0;
  double earliestNextPiece = 0;  // on the audio clock
  bool wantGame = false;
  float gameLevel = 0;
  float mood = 0;
  float moodTarget = 0;
};

}  // namespace korvane
