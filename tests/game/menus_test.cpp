/*
 * Walks through the screens around a game: the save slots, the slot menu with its endless picker,
 * the end panel and the options. Buttons are found by the text they show, so the labels are part
 * of what is checked. A test starts from values put in the store, from a developer code or from an
 * empty store, and Relaunch tells a lasting change from one that was merely on screen.
 */
#include <gmock/gmock.h>

#include "support/player.h"

namespace korvane {
namespace {

using testing::ElementsAre;

// The menu of a slot at that level.
struct MenuPlayer : Player {
  // The level and the last mode go into the store before the game starts, and the slot is opened
  // at once, so a test begins on the slot menu.
  explicit MenuPlayer(int level, int lastMode = 0)
      : Player({}, [=](Guard& store) {
          store.Save(SlotKey(0), level);
          store.Save(ModeKey, lastMode);
        }) {
    OpenSlot();
  }

  // `travel` is in canvas units.
  void DragPicker(Vec2 travel) {
    // ToWorld converts the travel from the picker's own units, so the drag means the same at any
    // window scale.
    const Node picker = View().menu.endless;
    DragBetween(picker.WorldPosition(), picker.ToWorld(travel));
  }
};

TEST(Home, ASlotIsNamedKeptAndDeleted) {
  Player player;
  EXPECT_FALSE(player.CanTap("CHALLENGES"));
  player.NewSlot("élodie", 1);
  EXPECT_TRUE(player.Sees("ÉLODIE\nLEVEL 1"));
  EXPECT_TRUE(player.CanTap("CHALLENGES"));

  player.Relaunch();
  player.TapOn(player.View().home.trash[1]);
  EXPECT_TRUE(player.Sees("Delete ÉLODIE (level 1)?"));
  player.Tap("CANCEL");
  EXPECT_TRUE(player.CanTap("ÉLODIE"));

  player.TapOn(player.View().home.trash[1]);
  player.Tap("DELETE");
  EXPECT_TRUE(player.CanTap("OPTIONS"));
  EXPECT_FALSE(player.Sees("ÉLODIE"));
  player.Relaunch();
  EXPECT_FALSE(player.Sees("ÉLODIE"));
}

TEST(Home, AnEmptySlotHasNothingToDeleteAndForgetsACancelledName) {
  // A stored level such as -3 counts as an empty slot.
  Player player({}, [](Guard& store) { store.Save(SlotKey(0), -3); });
  player.TapOn(player.View().home.trash[0]);
  EXPECT_FALSE(player.Sees("WARNING"));

  player.OpenSlot();
  player.Type("Ann");
  player.Tap("CANCEL");
  // The next entry starts afresh: with no name typed the slot is called SAVE 1, not ANN.
  player.NewSlot();
  EXPECT_TRUE(player.Sees("SAVE 1\nLEVEL 1"));
}

TEST(Home, EnterConfirmsANameAndDoesNothingElsewhere) {
  Player player;
  player.Type("\r");
  EXPECT_EQ(player.Store().Load(SlotKey(0)), 0);

  player.OpenSlot();
  // The return closes the entry, so the letters after it do not reach the name.
  player.Type("Ann\rie");
  EXPECT_TRUE(player.Sees("ANN\nLEVEL 1"));
  EXPECT_TRUE(player.CanTap("CHALLENGES"));
}

TEST(Home, ADeveloperCodeNeedsTheBuildsKeyWord) {
  Player player;
  // With the wrong key word the code is cut from the name and has no other effect: the slot starts
  // at level 1 as ANN.
  player.NewSlot("+guess-lvl30-m_Ann");
  EXPECT_TRUE(player.Sees("ANN\nLEVEL 1"));
  EXPECT_FALSE(player.Sees("STORY"));

  player.Tap("BACK");
  player.NewDevSlot("-lvl30-m", 1);
  EXPECT_TRUE(player.Sees("DEV\nLEVEL 30"));
  EXPECT_TRUE(player.CanTap("STORY\nLEVEL 25"));
}

TEST(SlotMenu, StacksTheButtonsThatTheSlotHasEarned) {
  const struct {
    const char* code;
    bool picker;
    bool arrows;
    float backY;
  } cases[] = {
      {"-lvl10", false, false, -90},
      {"-lvl11", true, false, -370},
      {"-lvl21-m", true, true, -530},
  };
  // The picker appears at level 11, and the arrows once there is a second mode to go to. BACK sits
  // lower as the menu grows: 280 units for the picker and 160 more in the last case.
  for (const auto& [code, picker, arrows, backY] : cases) {
    SCOPED_TRACE(code);
    Player player;
    player.NewDevSlot(code);
    EXPECT_EQ(player.CanTap("ENDLESS"), picker);
    EXPECT_EQ(player.CanTap(">"), arrows);
    EXPECT_EQ(player.View().menu.back.Position().y, backY);
  }
}

TEST(EndlessPicker, TellsSwipesFromStrayMoves) {
  MenuPlayer player(31);
  // One player makes all these moves, so each result builds on the one before. 81 to the left goes
  // from Classic to Colour. 70 is too short and {85, 90} is more upright than level, so both stay
  // on Colour. 81 to the right goes back to Classic, and once more wraps round to Swipe.
  const std::pair<Vec2, const char*> moves[] = {
      {{-81, 10}, "COLOUR"}, {{70, 0}, "COLOUR"}, {{85, 90}, "COLOUR"}, {{81, 0}, "CLASSIC"}, {{81, 0}, "SWIPE"}};
  for (const auto& [travel, mode] : moves) {
    player.DragPicker(travel);
    EXPECT_TRUE(player.CanTap(mode)) << travel.x << ", " << travel.y;
  }
}

TEST(EndlessPicker, SkipsLockedModesAndShowsWhatEachHasStored) {
  MenuPlayer player(21);
  // Saved after the menu has opened, so the picker has to read the store later than that. From
  // Classic, the left arrow wraps past Swipe, still locked at level 21, to Colour.
  player.Store().Save(BestKeyOf(EndlessMode::Color, 0), 450);
  player.Store().SaveText(RunKey(EndlessMode::Color, 0), "a run");
  player.Tap("<");
  EXPECT_TRUE(player.Sees("ENDLESS: COLOUR\nBEST 450\nRESUME SAVED GAME"));
  EXPECT_EQ(player.Store().Load(ModeKey), 1);
  player.Tap(">");
  EXPECT_TRUE(player.Sees("ENDLESS: CLASSIC\nBEST 0"));
  EXPECT_FALSE(player.Sees("RESUME"));
}

TEST(EndlessPicker, StartsOnTheNearestModeToTheStoredOne) {
  // Numbers outside the range are pulled to its ends: 5 gives Swipe and -1 gives Classic. At level
  // 21 the stored mode 2 is locked, and Classic comes up.
  EXPECT_TRUE(MenuPlayer(31, 5).Sees("ENDLESS: SWIPE"));
  EXPECT_TRUE(MenuPlayer(31, -1).Sees("ENDLESS: CLASSIC"));
  EXPECT_TRUE(MenuPlayer(21, 2).Sees("ENDLESS: CLASSIC"));
}

TEST(EndPanel, HidesWhileItsButtonIsHeldButNotBeyondALossOfFocus) {
  Player player;
  const EndView& end = player.View().end;
  // Brings the panel up directly, without a game to lose first.
  ShowInFront(end.panel);
  player.PointerDown(end.hideButton.WorldPosition());
  EXPECT_EQ(end.panel.Opacity(), 0);
  player.GetEngine().SetFocus(player.GetGame(), false);
  EXPECT_EQ(end.panel.Opacity(), 1);
}

TEST(Options, TheLanguageFollowsTheSystemUntilThePlayerChooses) {
  Player player({.systemLanguage = "fr"});
  EXPECT_TRUE(player.Sees("VIDE"));
  player.Tap("LANGUE : FRANÇAIS");
  EXPECT_TRUE(player.Sees("EMPTY"));
  // The stored choice has to win over the system's French at the next launch.
  player.Relaunch();
  EXPECT_TRUE(player.Sees("LANGUAGE: ENGLISH"));
}

TEST(Options, AreThereAtTheNextLaunch) {
  Player player;
  const auto slideTo = [&](const SliderView& slider, float value) {
    // The rail's origin is its middle, so a value of 0.25 lies a quarter of the width to the left
    // of it.
    const Node& rail = slider.knob.Parent();
    player.DragBetween(slider.knob.WorldPosition(), rail.ToWorld({(value - 0.5f) * rail.Size().x, 0}));
  };
  player.Tap("OPTIONS");
  player.Tap("VIBRATION: ON");
  player.Tap("ANONYMOUS STATS: ON");
  player.Tap("SOUND");
  // 0.004 is less than half a percent and comes back as OFF.
  slideTo(player.View().options.musicSlider, 0.004f);
  slideTo(player.View().options.effectsSlider, 0.25f);

  player.Relaunch();
  player.Tap("OPTIONS");
  EXPECT_TRUE(player.Sees("ANONYMOUS STATS: OFF"));
  player.Tap("VIBRATION: OFF");
  EXPECT_THAT(player.TakeVibrations(), ElementsAre(Vibration::Medium));
  player.Tap("SOUND");
  EXPECT_TRUE(player.Sees("MUSIC : OFF"));
  EXPECT_TRUE(player.Sees("SOUND EFFECTS : 25 %"));
  player.Tap("BACK");
  EXPECT_TRUE(player.CanTap("EMPTY"));
}

TEST(Options, OnlyTheEffectsSliderClicksAndNotInEveryFrame) {
  Player player;
  player.Tap("OPTIONS");
  player.Tap("SOUND");
  const auto clicksInASecondOn = [&](const SliderView& slider) {
    player.TakeSounds();
    player.PointerDown(slider.node.WorldPosition());
    // 59 moves, one for each frame, give 8 clicks on the effects slider, so the clicks are spaced
    // out in time.
    for (int frame = 1; frame < 60; ++frame) player.PointerMove(slider.node.ToWorld({frame * 4, 0}));
    player.PointerUp();
    return player.TakeSounds().size();
  };
  EXPECT_EQ(clicksInASecondOn(player.View().options.musicSlider), 0);
  EXPECT_EQ(clicksInASecondOn(player.View().options.effectsSlider), 8);
}

}  // namespace
}  // namespace korvane
