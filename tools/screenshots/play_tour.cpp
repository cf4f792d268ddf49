/*
 * Photographs ordinary play in five scenes: the first level's tutorial, a timed level, a won level
 * and two endless runs. Each scene makes its own player, so that it does not depend on what
 * another left behind; the album and its numbering are shared. Boards, scores and clocks are set
 * by hand to bring the wanted screen within a few moves.
 */
#include "screenshots/tours.h"
#include "support/player.h"

namespace korvane {
namespace {

void FirstLevel(Album& album) {
  Player player(album.setup);
  player.NewSlot();
  player.TapOn(player.View().menu.challenges);
  player.Run(1);
  album.Take(player, "goal-card");
  player.SkipIntro();
  player.Run(0.8f);
  album.Take(player, "tutorial-drag");
  player.Drag(0, {3, 0});
  player.Run(1.2f);
  album.Take(player, "tutorial-swipe");
  player.Swipe(Left);
  player.Run(0.3f);
  album.Take(player, "tutorial-no-swipe");
  player.Run(3.5f);
  album.Take(player, "tutorial-fill");
}

void TimedLevel(Album& album) {
  Player player(album.setup);
  player.PlayLevel(18);
  player.Store().Delete(ArmorTutoKey(0));
  player.Arrange("4..5..../.23456a1/.3456aa1/.1234561", {"5/5/5"});
  player.Run(3);
  player.Hold(0, {0, 0});
  // The piece is still held when the picture is taken; PointerUp below lets it go.
  player.PointerMove(player.GetEngine().pointer.Position() + Vec2(8, 12));
  album.Take(player, "drag");
  player.PointerUp();
  player.Run(0.22f);
  album.Take(player, "clear");
  player.Run(1);
  album.Take(player, "armor-card");
  player.TapOn(player.View().armor.ok);
  // With one second left, the two seconds played next run the clock out.
  player.State().timeLeft = 1;
  player.Run(2);
  album.Take(player, "lost");
}

void UnlockingLevel(Album& album) {
  Player player(album.setup);
  player.PlayLevel(10);
  player.Run(0.5f);
  album.Take(player, "automatic-drops");
  player.Arrange("2222222./.......3");
  // One point short of the target, so that the smallest gain from the swipe wins the level.
  player.State().score = player.State().rules.target - 1;
  player.Swipe(Down);
  player.Run(1);
  album.Take(player, "won");
}

void ColorRun(Album& album) {
  Player player(album.setup);
  player.PlayEndless(EndlessMode::Color);
  player.Run(5);
  player.Arrange(".51..1../.3333333/.3333333", {"3/3", "55/5.", "111"});
  player.Drag(0, {0, 0});
  album.Take(player, "colour-lines");
  player.TapOn(player.View().hud.menuButton);
  player.Frame();
  album.Take(player, "question");
}

void RecordRun(Album& album) {
  Player player(album.setup, [](Guard& store) { store.Save(BestKeyOf(EndlessMode::Classic, 0), 128'400); });
  player.PlayEndless(EndlessMode::Classic);
  // The checkerboard has no two free cells side by side. The single cells "3" and "4" fit into its
  // gaps, but "55" does not, so once both are placed and no tilts are left, the run is over.
  player.Arrange("2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2/2.2.2.2./.2.2.2.2", {"3", "4", "55"});
  player.Drag(0, {0, 0});
  album.Take(player, "endless");
  player.State().tilts = 0;
  player.Drag(1, {2, 0});
  player.Frame();
  album.Take(player, "game-over");
}

}  // namespace

void TourPlay(Album& album) {
  FirstLevel(album);
  TimedLevel(album);
  UnlockingLevel(album);
  ColorRun(album);
  RecordRun(album);
}

}  // namespace korvane
