#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "support/harness.h"

namespace korvane {

// Collects the pictures of one tour in one language, numbered in the order in which they are taken.
class Album {
 public:
  Album(std::filesystem::path folder, std::string_view tour, HarnessSetup setup)
      : setup(std::move(setup)), folder(std::move(folder)), tour(tour) {}

  void Take(Harness& player, std::string_view screen) {
    player.SavePicture(folder / fmt::format("{}-{:02}-{}-{}.png", tour, ++taken, screen, setup.systemLanguage));
  }

  // What the tour's players are made with: it has pictures, the window's size and the language.
  const HarnessSetup setup;

 private:
  std::filesystem::path folder;
  std::string_view tour;
  int taken = 0;
};

}  // namespace korvane
