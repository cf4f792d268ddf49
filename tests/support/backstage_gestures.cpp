/*
 * Brings a Player from the home screen into the backstage, either by playing the fall or by
 * storing that it was found. Both ways write their progress to the store before OpenStory, which
 * fills in the rest, opens the slot and taps the story.
 */
#include "support/backstage_gestures.h"

#include <stdexcept>

#include "model/blocky.h"

namespace korvane {
namespace {

void OpenStory(Player& player) {
  Guard& store = player.Store();
  for (const auto& key : {StoryOpenKey(0), TutoKey(0), ArmorTutoKey(0), NamedKey(0)}) store.Save(key, 1);
  store.Save(SlotKey(0), Blocky::StoryStart);
  store.Save(DeathsKey(0), Blocky::Awake);
  store.SaveInt(FaceKey(0), 322);  // two eyes and a mouth
  player.OpenSlot();
  player.TapOn(player.View().menu.story);
}

}  // namespace

void FallThroughFloor(Player& player) {
  // The search has no upper end, so some level from StoryStart on must have a score goal and
  // normal swipes.
  int level = Blocky::StoryStart;
  while (Challenge::Story(level).goal != Goal::Score || Challenge::Story(level).swipe != SwipeRule::Normal) ++level;
  player.Store().Save(StoryKey(0), level);
  OpenStory(player);
  player.SkipIntro();
  // Row 0 is drawn first, so Z stands right on the floor, in column 5, and a swipe down takes him
  // through it.
  player.Arrange(".....Z../......../......../......../2......./23.....6/234...56/2344..56", {"33", "4./44", "555"});
  player.State().armor2 = true;
  player.State().experiment = true;
  player.Swipe(Down);
  // Throwing here keeps a test from going on in an ordinary level.
  if (!player.RunUntil([&] { return static_cast<bool>(player.State().inspector); }, 10)) {
    throw std::runtime_error("he did not fall through the floor");
  }
}

void EnterHub(Player& player, int freed) {
  player.Store().Save(BackstageKey(0), 1);
  player.Store().Save(FreedKey(0), freed);
  OpenStory(player);
}

}  // namespace korvane
