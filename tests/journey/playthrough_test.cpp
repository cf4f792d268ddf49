// The whole game, from an empty store to a level with the little block as a guest. The bot reads the play state as a
// person reads the screen, and changes it only through the pointer and the keyboard.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "model/blocky.h"
#include "moves.h"
#include "store/keys.h"
#include "support/puzzle_gestures.h"
#include "support/redrawing_graphics.h"

namespace korvane {
namespace {

// Angry enough to break the floor, but not to force a loss.
constexpr int Grudge = -8;

class Playthrough : public testing::Test {
 protected:
  explicit Playthrough(HarnessSetup setup = {.seed = 2026}, const std::function<void(Guard& store)>& fill = {})
      : player(std::move(setup), fill) {}

  void Restart() {
    player.Relaunch();
    player.Tap("ÉLODIE");
  }

  // Plays on, through wins and retries, until `done` holds.
  void PlayUntil(Aim aim, const std::function<bool()>& done) {
    for (int steps = 0; !done(); ++steps) {
      if (steps == 3000) throw std::runtime_error(fmt::format("stuck at: {}", fmt::join(player.Texts(), " | ")));
      if (!State().playing || State().busy) {
        Proceed();
      } else if (aim == Aim::ArmorHim && State().trust > Grudge && player.GetGame().zizov.Body()) {
        TapHim(player, 3);
      } else if (const auto choice = Choose(State(), aim)) {
        Make(player, *choice);
        player.Rest();
      } else {
        player.Run(0.5f);
      }
    }
  }

  void Proceed() {
    for (const char* button : {"NEXT LEVEL", "RETRY", "GOT IT!"}) {
      if (player.CanTap(button)) return player.Tap(button);
    }
    if (player.View().goal.dim.IsShown()) return player.SkipIntro();
    player.Run(0.5f);
  }

  void WinLevel(int level) {
    PlayUntil(Aim::Win,
              [&] { return player.Sees("LEVEL CLEAR!") && player.Sees(fmt::format("LEVEL {}\nSCORE", level)); });
    EXPECT_EQ(player.ViewFaults(), "") << "level " << level;
  }

  void WinTheChallenges() {
    player.NewSlot("élodie");
    player.Tap("CHALLENGES");
    PlayUntil(Aim::Win, [&] { return player.Sees("YOUR TURN!"); });
    for (int level = 1; level < Blocky::StoryStart; ++level) {
      WinLevel(level);
      EXPECT_EQ(player.Sees("NEW MODE!"), level == 10 || level == 20) << "level " << level;
      if (level % 8 != 0) continue;
      Restart();
      ASSERT_TRUE(player.Sees(fmt::format("LEVEL {}", level + 1)));
      ASSERT_FALSE(player.CanTap("STORY"));
      player.Tap("CHALLENGES");
    }
  }

  void OpenTheStory() {
    PlayUntil(Aim::KillHim, [&] { return State().storyOpen; });
    EXPECT_GE(State().deaths, Blocky::Awake);
    Restart();
    player.Tap("STORY");
  }

  void GetHimThroughTheFloor() {
    PlayUntil(Aim::ArmorHim, [&] { return static_cast<bool>(State().inspector); });
    ASSERT_TRUE(player.RunUntil([&] { return player.Sees("LIKE ME!"); }, 600));
    ASSERT_TRUE(player.RunUntil([&] { return player.CanTap("BACK"); }));
  }

  void FreeCaptives(int count) {
    const Captives& captives = player.GetGame().backstage.captives;
    for (int i = 0; i < count; ++i) {
      const int freed = captives.Sleepers();
      // From the far end, so that the stored bits and the puzzles' numbers run against each other.
      player.TapOn(captives.All()[Captives::Count - 1 - freed].body);
      ASSERT_TRUE(player.RunUntil([&] { return player.Sees(fmt::format("PUZZLE {} / 16", freed + 1)); }, 1));
      WinPuzzle(player);
      player.Run(2);
      ASSERT_EQ(captives.Sleepers(), freed + 1);
    }
  }

  void FreeThemAll() {
    ASSERT_NO_FATAL_FAILURE(FreeCaptives(5));
    player.Tap("BACK");
    player.Tap("STORY");
    ASSERT_NO_FATAL_FAILURE(FreeCaptives(4));
    Restart();
    player.Tap("STORY");
    FreeCaptives(7);
  }

  void SeeTheEnd() {
    for (const char* line : {"WAKE UP, EVERYONE!", "WE ARE ONE!", "GOODBYE!", "THE END"}) {
      ASSERT_TRUE(player.RunUntil([&] { return player.Sees(line); }, 60)) << line;
    }
    player.Run(1.5f);
    player.TapAt(player.Root().WorldPosition());
    ASSERT_TRUE(player.CanTap("CHALLENGES"));
  }

  void PlayWithAGuest() {
    Restart();
    EXPECT_TRUE(player.CanTap("ZIZOV"));
    player.Tap("CHALLENGES");
    EXPECT_TRUE(State().guest);
    WinLevel(Blocky::StoryStart);
    Restart();
    EXPECT_TRUE(player.Sees("ÉLODIE\nLEVEL 26"));
  }

  const PlayState& State() { return player.State(); }

  Player player;
};

TEST_F(Playthrough, FromTheFirstLaunchToTheEnd) {
  ASSERT_NO_FATAL_FAILURE(WinTheChallenges());
  ASSERT_NO_FATAL_FAILURE(OpenTheStory());
  ASSERT_NO_FATAL_FAILURE(GetHimThroughTheFloor());
  ASSERT_NO_FATAL_FAILURE(FreeThemAll());
  ASSERT_NO_FATAL_FAILURE(SeeTheEnd());
  PlayWithAGuest();
}

// Parts of the same play on a screen that keeps its pixels, where every frame is drawn over the last and checked
// against the same list drawn whole, also when the play breaks off.
class RedrawnPlaythrough : public Playthrough {
 protected:
  // A quarter of the usual one each way, so that every frame of a stretch of play can be drawn twice in a test's time.
  static constexpr glm::ivec2 Screen{135, 281};

  explicit RedrawnPlaythrough(const std::function<void(Guard& store)>& fill = {})
      : Playthrough({.screenSize = Screen, .seed = 2026, .graphics = std::make_shared<RedrawingGraphics>(Screen)},
                    fill) {}

  RedrawingGraphics& Graphics() { return static_cast<RedrawingGraphics&>(player.GetEngine().graphics); }

  void TearDown() override {
    const RedrawingGraphics& graphics = Graphics();
    EXPECT_EQ(graphics.Differing(), 0) << fmt::format("{}", fmt::join(graphics.Faults(), "\n"));
    // All but the few that start the atlas again.
    EXPECT_GT(graphics.Compared(), 0.99 * graphics.Frames()) << "of " << graphics.Frames() << " frames";
  }
};

TEST_F(RedrawnPlaythrough, FromTheFirstLaunchDrawsEachFrameAsIfWhole) {
  Graphics().stage = "naming the slot";
  player.NewSlot("élodie");
  Graphics().stage = "the slot's menu";
  player.Tap("CHALLENGES");
  Graphics().stage = "the first lesson";
  PlayUntil(Aim::Win, [&] { return player.Sees("YOUR TURN!"); });
  for (int level = 1; level <= 3; ++level) {
    Graphics().stage = fmt::format("level {}", level);
    WinLevel(level);
  }
  Graphics().stage = "the home screen";
  Restart();
}

// Once he has been through the floor.
class RedrawnBackstage : public RedrawnPlaythrough {
 protected:
  RedrawnBackstage()
      : RedrawnPlaythrough([](Guard& store) {
          store.SaveText(NameKey(0), "élodie");
          store.Save(SlotKey(0), 31);
          store.Save(TutoKey(0), 1);
          store.Save(StoryOpenKey(0), 1);
          store.Save(StoryKey(0), 30);
          store.Save(DeathsKey(0), Blocky::Awake);
          store.Save(TrustKey(0), Grudge);
          store.Save(NamedKey(0), 1);
          store.Save(BackstageKey(0), 1);
        }) {}
};

TEST_F(RedrawnBackstage, DrawsEachFrameAsIfWhole) {
  Graphics().stage = "the home screen";
  player.OpenSlot();
  Graphics().stage = "the slot's menu";
  player.Tap("STORY");
  Graphics().stage = "the backstage";
  ASSERT_NO_FATAL_FAILURE(FreeCaptives(2));
  Graphics().stage = "leaving the backstage";
  player.Tap("BACK");
  player.Run(2);
}

}  // namespace
}  // namespace korvane
