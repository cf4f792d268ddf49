/*
 * Opens the default sound output and has SDL pull samples from the mixer through Fill, on SDL's
 * own thread. If there is no sound, the constructor logs the reason and the object stays usable
 * but silent. SDL keeps a pointer to the mixer, which must therefore outlive the device.
 */
#include "engine/audio_device.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/log.h"
#include "engine/mixer.h"

namespace korvane {
namespace {

// About 12 ms: a sound still falls in the frame of what it goes with.
constexpr Uint16 BufferSamples = 512;

void Fill(void* mixer, Uint8* bytes, int size) {
  // SDL counts bytes and the mixer floats: 2048 bytes are 512 samples.
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) {
  const SDL_AudioSpec format{.freq = Mixer::Rate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = BufferSamples,
                             .callback = Fill,
                             .userdata = &mixer};
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!IsOpen()) {
    LogWarning(fmt::format("No sound: {}", SDL_GetError()));
    // The destructor does nothing without an open device, so a start that led to none is undone
    // here.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // SDL opens a device paused; without this call it would stay silent.
  SetPaused(false);
}

AudioDevice::~AudioDevice() {
  if (!IsOpen()) return;
  SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
  if (IsOpen()) SDL_PauseAudioDevice(device, paused);
}

}  // namespace korvane
