/*
 * Photographs an update from the check to a refused installation, with a web server and a phone
 * run by the tour itself. Holding the server and setting the phone's progress between pictures
 * makes passing states last long enough to be taken.
 */
#include "screenshots/tours.h"
#include "support/phone.h"
#include "support/player.h"
#include "web/web_server.h"

namespace korvane {

void TourUpdate(Album& album) {
  constexpr int PackageSize = 24'000'000;
  WebServer server;
  server.Serve("/korvane/game.apk", std::string(PackageSize, 0));
  // The size comes from the constant that also sizes the package, so the two agree.
  server.Serve("/korvane/version.json",
               fmt::format(R"({{"build":8,"version":"1.3.0","apk":"game.apk","size":{}}})", PackageSize));
  const auto phone = std::make_shared<Phone>(server.Certificate());
  phone->downloaded = 0.4;
  phone->mayInstall = false;

  Player player(album.setup);
  player.device = phone;
  player.settings.server = server.Address();
  // Held before the relaunch, so that the check is still waiting when it is pictured.
  server.Hold(true);
  player.Relaunch();
  const UpdateView& view = player.View().update;
  album.Take(player, "checking");

  server.Hold(false);
  AwaitNetwork(player, [&] { return !phone->downloads.empty(); });
  album.Take(player, "downloading");

  phone->downloaded = 1;
  player.RunUntil([&] { return !view.first.IsActive(); });
  album.Take(player, "installing");
  player.Frame();
  album.Take(player, "not-allowed");

  phone->failing = {"startActivity"};
  player.TapOn(view.first);
  player.Run(0.5f);
  album.Take(player, "refused");
}

}  // namespace korvane
