/*
 * Photographs the story in five scenes. Each makes a StoryPlayer with the trust, face or progress
 * it needs, so that a mood or a late event can be shown without playing up to it. Within a scene
 * the order matters, since later pictures build on the state that earlier moves left.
 */
#include "screenshots/tours.h"
#include "support/story_player.h"

namespace korvane {
namespace {

constexpr auto AtEase = "...Z..../......../44...a../4322.a.6";

void TakeFaces(Album& album) {
  const struct {
    std::string_view name;
    int face;
    int trust;
  } faces[] = {
      {"eyes", StoryPlayer::TwoEyes, 0},
      {"glad", StoryPlayer::WholeFace, 0},
      {"sulky", StoryPlayer::WholeFace, -3},
      {"angry", StoryPlayer::WholeFace, -8},
  };
  // A new player on the same board for each face leaves face and trust as the chosen differences:
  // "sulky" is the whole face at trust -3, "angry" the same face at -8.
  for (const auto& [name, face, trust] : faces) {
    StoryPlayer player({.trust = trust, .face = face}, album.setup);
    player.PlayStory();
    player.Arrange(AtEase, {"5", "33/33"});
    player.Frame();
    album.Take(player, name);
  }
}

void TakeTheCry(Album& album) {
  StoryPlayer player({.open = false, .named = false}, album.setup);
  player.PlayStory();
  player.Arrange("44...a../..2Z2a36", {"55", "33/33"});
  player.Hold(0, {0, 0});
  album.Take(player, "cry");
}

void TakeMoods(Album& album) {
  StoryPlayer player({.trust = 8, .face = StoryPlayer::WholeFace}, album.setup);
  player.PlayStory();
  player.Arrange(AtEase, {"5", "33/33"});
  // Waiting for the first log entry gives the delays a fixed start: "stretching" comes 1.2 seconds
  // after it, "asleep" 1.6 seconds later.
  player.RunUntil([&] { return !player.Log().empty(); });
  player.Run(1.2f);
  album.Take(player, "stretching");
  player.Run(1.6f);
  album.Take(player, "asleep");
  player.TapOn(player.Him().Body());
  player.Run(0.6f);
  album.Take(player, "tickled");

  player.State().tilts = 0;
  player.MoveUntilVisit("Z......./33333.../222222..", ClutterThoughts);
  player.Rest();
  album.Take(player, "help");
  // The same game goes on with its trust, which began at 8, set to -8 before the next visit is
  // awaited.
  player.State().trust = -8;
  player.MoveUntilVisit("Z......./33....../222222..", PullTaunts);
  player.Rest();
  album.Take(player, "sabotage");
}

void TakeTheFall(Album& album) {
  StoryPlayer player({.face = StoryPlayer::WholeFace}, album.setup);
  player.PlayStory();
  player.Arrange(AtEase);
  player.WearTwoArmors();
  // Moves are made until the state reports an experiment, which the swipe below needs to have
  // begun.
  player.MoveUntil(AtEase, [&] { return player.State().experiment; });
  player.Run(1);
  album.Take(player, "experiment");
  player.Swipe(Down);
  player.Run(1);
  album.Take(player, "hole");
}

void TakeRefuges(Album& album) {
  StoryPlayer player({.face = StoryPlayer::WholeFace, .ended = true}, album.setup);
  // The menu is pictured first, because PlayStory leaves it.
  player.Run(1);
  album.Take(player, "menu");
  player.PlayStory();
  player.DropHimOn(player.View().hud.saveButton);
  player.Run(0.8f);
  album.Take(player, "refuge");
}

}  // namespace

void TourStory(Album& album) {
  TakeTheCry(album);
  TakeFaces(album);
  TakeMoods(album);
  TakeTheFall(album);
  TakeRefuges(album);
}

}  // namespace korvane
