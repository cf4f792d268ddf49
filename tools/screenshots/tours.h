#pragma once

#include <string_view>

#include "screenshots/album.h"

// A tour plays through one part of the game and takes a picture of each of its screens.
namespace korvane {

void TourMenus(Album& album);
void TourPlay(Album& album);
void TourPuzzles(Album& album);
void TourStory(Album& album);
void TourBackstage(Album& album);
void TourUpdate(Album& album);

struct Tour {
  std::string_view name;
  void (*play)(Album& album);
};

inline constexpr Tour Tours[] = {
    {"menus", TourMenus}, {"play", TourPlay},           {"puzzles", TourPuzzles},
    {"story", TourStory}, {"backstage", TourBackstage}, {"update", TourUpdate},
};

}  // namespace korvane
