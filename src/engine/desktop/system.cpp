/*
 * Reads the preferred language, the UTC time and a random seed from the system, afresh on each
 * call.
 */
#include "engine/desktop/system.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <random>

namespace korvane {

std::string SystemLanguage() {
  // SDL ends the list with an entry whose language is null, so an empty list also gives an empty
  // string.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
  return preferred && preferred->language ? preferred->language : "";
}

std::int64_t SystemUtcSeconds() {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::uint64_t UnpredictableSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace korvane
