/*
 * Plays one endless game through the player's own controls, puts the window away, and checks the
 * record of that game in the store and the address the phone last sent to.
 */
#include <gmock/gmock.h>

#include "services/stats_records.h"
#include "support/phone.h"
#include "support/player.h"
#include "web/web_server.h"

namespace korvane {
namespace {

using testing::FieldsAre;

TEST(PlayedGame, IsRecordedAndUploadedWhenTheWindowIsPutAway) {
  WebServer server;
  const auto phone = std::make_shared<Phone>(server.Certificate());
  Player player;
  player.device = phone;
  player.settings = server.Settings();
  player.Relaunch();
  AwaitNetwork(player, [&] { return !player.Sees("CHECKING FOR UPDATES…"); });
  EXPECT_EQ(server.Requests().at(0).path, "/korvane/version.json");

  player.PlayEndless(EndlessMode::Classic);
  player.Arrange("3......./1111111.", {"2", "2", "2"});
  player.Drag(0, {7, 0});
  player.Swipe(Right);
  const int score = player.State().score;
  player.GetGame().ShowMenu();
  player.GetEngine().SetPaused(player.GetGame(), true);

  // The session is still open after the pause, so it is read from cur and not from the closed
  // sessions. Showing the menu had already ended its game, hence the result "q".
  const Stats::Sess session = Stats::Queue::FromJson(player.Store().LoadText("statsQueue")).cur.value();
  ASSERT_EQ(session.g.size(), 1u);
  const Stats::Run& run = session.g[0];
  EXPECT_THAT(std::tie(run.m, run.r, run.sc, run.p, run.sw, run.ln, run.cb), FieldsAre("e0", "q", score, 1, 1, 1, 1));
  EXPECT_EQ(phone->requests.back().url, server.Address() + "/korvane/stats/collect.php");
}

}  // namespace
}  // namespace korvane
