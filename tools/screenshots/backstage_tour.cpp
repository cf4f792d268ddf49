/*
 * Photographs the backstage from the fall through the floor to the ending. Three tables list the
 * pictures in the order they are taken, and one loop waits for a moment's line, lets its delay
 * pass and saves the picture. A single player goes through it all, so the gestures between the
 * tables must leave the game where the next table begins.
 */
#include <span>
#include <stdexcept>

#include "screenshots/tours.h"
#include "support/backstage_gestures.h"
#include "support/puzzle_gestures.h"

namespace korvane {
namespace {

// A picture that is taken some seconds after a line appears, or without a line after the picture before it.
struct Moment {
  std::string_view name;
  Phrase line;
  float delay;
};

constexpr Moment Discovering[] = {
    {"corner", {"SOMETHING ODD", "BIZARRE"}, 0.5f},
    {"side-wall", {"WHAT IS THIS", "C'EST QUOI"}, 0.5f},
    {"turn", {}, 3.35f},
    {"captives", {"HELP ME", "AIDE-MOI"}, 0.5f},
    {"hub", {"TOUCH A PRISONER", "TOUCHE UN PRISONNIER"}, 0.5f},
};

constexpr Moment Freeing[] = {{"chains-fly", {}, 0.3f}, {"freed", {"ONE MORE", "UN DE PLUS"}, 1}};

constexpr Moment Ending[] = {
    {"all-asleep", {"WE DID IT", "ON A RÉUSSI"}, 1},
    {"waking", {"WAKE UP", "DEBOUT"}, 2.4f},
    {"march", {"FOLLOW ME", "SUIVEZ-MOI"}, 5.5f},
    {"dark-front", {"ALL DARK NOW", "TOUTE ÉTEINTE"}, 1},
    {"into-the-grid", {"INTO THE GRID", "DANS LA GRILLE"}, 3},
    {"fusion", {"WE ARE ONE", "PLUS QU'UN"}, 1},
    {"slab", {}, 1.3f},
    {"tilt", {}, 2.5f},
    {"slam", {}, 4.55f},
    {"tilt-up", {}, 3.2f},
    {"little-world", {"THANK YOU", "MERCI"}, 1},
    {"the-end", {"THE END", "revenir au menu"}, 0.5f},
};

void Watch(Album& album, Player& player, std::span<const Moment> moments) {
  for (const auto& [name, line, delay] : moments) {
    // A moment without a line skips the wait: "turn" comes 3.35 seconds after "side-wall". The 60
    // bounds the wait, and a line that is not seen by then ends the tour with an exception naming
    // the moment.
    if (!line.en.empty() && !player.RunUntil([&] { return player.Sees(L::T(line)); }, 60)) {
      throw std::runtime_error(fmt::format("the backstage never came to \"{}\"", name));
    }
    player.Run(delay);
    album.Take(player, name);
  }
}

}  // namespace

void TourBackstage(Album& album) {
  Player player(album.setup);
  FallThroughFloor(player);
  player.State().score = player.State().rules.target - 1;
  player.GetGame().play.hud.RefreshHud();
  Watch(album, player, Discovering);

  player.TapOn(player.GetGame().backstage.captives.All()[6].body);
  player.Run(0.5f);
  WinPuzzle(player);
  Watch(album, player, Freeing);

  // The ending starts from a relaunched game that enters the hub as AllFreed, not from the one
  // captive freed above.
  player.Relaunch();
  EnterHub(player, AllFreed);
  Watch(album, player, Ending);
}

}  // namespace korvane
