/*
 * Walks one player through the home screen, a new slot, the options and the deletion question,
 * taking pictures on the way. Each branch ends by going back, because the next one starts from the
 * home screen's buttons.
 */
#include "screenshots/tours.h"
#include "support/player.h"

namespace korvane {

void TourMenus(Album& album) {
  Player player(album.setup);
  const Screens& view = player.View();
  player.Run(1);
  album.Take(player, "home");

  player.OpenSlot();
  player.Type("élodie");
  album.Take(player, "name");
  player.TapOn(view.name.ok);
  album.Take(player, "slot");
  player.TapOn(view.menu.back);

  player.TapOn(view.home.options);
  album.Take(player, "options");
  player.TapOn(view.options.general.soundTab);
  album.Take(player, "sound");
  player.TapOn(view.options.sound.back);

  player.TapOn(view.home.trash[0]);
  album.Take(player, "delete");
  player.TapOn(view.confirm.no);

  player.NewDevSlot("-lvl40-m", 1);
  album.Take(player, "seasoned-slot");
}

}  // namespace korvane
