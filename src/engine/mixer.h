#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// A named sound: one channel of samples in -1..1, at no more than the mixer's rate.
struct AudioClip {
  std::string name;
  int rate = 0;
  std::vector<float> samples;
};

using SharedClip = std::shared_ptr<const AudioClip>;

// Sums everything that plays into one channel. The game's thread plays, and any one thread may render meanwhile.
class Mixer {
 public:
  static constexpr int Rate = 44100;

  // Told of every clip that is started or scheduled, on the thread that asked for it.
  std::function<void(const SharedClip&)> onPlay;

  // Plays the clip once, over whatever is playing.
  void PlayOneShot(SharedClip clip, float volume);

  // The audio clock: the seconds rendered or skipped so far.
  double Clock() const;
  // Fills `out` with the next samples, all within -1..1.
  void Render(std::span<float> out);
  // Lets time pass unheard, at next to no cost. Whoever has no device to render for calls this every frame.
  void Skip(double seconds);

 private:
  friend class AudioSource;

  // One clip on its way from start to end.
  struct Voice {
    SharedClip clip;
    bool loop = false;
    float volume = 0;
    float gain = 0;             // glides to `volume`, since a jump would click
    std::int64_t start = 0;     // on the clock, in output samples
    std::int64_t position = 0;  // in the clip's samples times `Rate`, which keeps every step whole

    std::int64_t End() const;
    bool IsPlaying() const;
    void Mix(std::int64_t now, std::span<float> out);
    void Skip(std::int64_t now, std::int64_t count);
  };

  void Limit(std::span<float> out);

  mutable std::mutex mutex;
  std::vector<Voice> oneShots;
  std::vector<Voice*> sources;
  std::int64_t now = 0;
  float recentPeak = 0;
};

// Plays one clip at a time, at a volume that can change meanwhile. It starts silent and must not outlive its mixer.
class AudioSource {
 public:
  explicit AudioSource(Mixer& mixer);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void Play(SharedClip clip, bool loop);
  // Plays the clip once, starting on the very sample at which the audio clock reads `time`.
  void PlayAt(SharedClip clip, double time);
  // Lets go of the clip too.
  void Stop();
  // A clip that waits for its start counts as playing.
  bool IsPlaying() const;

  void SetVolume(float volume);

 private:
  void Start(SharedClip clip, bool loop, std::int64_t start);

  Mixer& mixer;
  Mixer::Voice voice;
};

}  // namespace korvane
