// Random play from every stage of the story. For a longer soak, or to replay a failure, set KORVANE_SOAK_SEED and
// KORVANE_SOAK_FRAMES (the frames of each stage).

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/strings.h"
#include "model/blocky.h"
#include "monkey.h"

namespace korvane {
namespace {

// With a level of 0 nothing is saved, and with a storyLevel of 0 the story's keys stay unset, so
// the other fields count only where both are given.
struct Stage {
  const char* name;
  int level = 0;
  // 0 before the story has opened.
  int storyLevel = 0;
  int trust = 0;
  int face = 0;
  // Set once the backstage is found.
  std::optional<int> freed;
  bool ended = false;
};

constexpr int TwoEyes = 0x42;
constexpr int WholeFace = 0x142;

// A row's position is the test's parameter and goes into its seed, as does the number of rows.
// Adding or moving rows therefore changes the play that a given seed leads to.
const Stage Stages[] = {
    {"FirstLaunch"},
    {"Challenges", 12},
    {"OnTheVergeOfTheStory", 25},
    {"Indifferent", 31, 26, 0},
    {"Confident", 31, 27, 6, TwoEyes},
    {"Devoted", 31, 36, 10, WholeFace},
    {"Sulky", 31, 28, -2},
    {"Spiteful", 31, 29, -4, TwoEyes},
    {"Angry", 31, 46, -7, WholeFace},
    {"Furious", 31, 38, -10},
    {"Backstage", 31, 30, -3, WholeFace, 0},
    {"LastCaptive", 31, 30, 5, WholeFace, 0xFFFE},
    {"Guest", 40, 30, -6, WholeFace, 0xFFFF, true},
};

void Fill(Guard& store, const Stage& stage) {
  if (stage.level == 0) return;
  store.Save(SlotKey(0), stage.level);
  store.Save(TutoKey(0), 1);
  if (stage.storyLevel == 0) return;
  store.Save(StoryOpenKey(0), 1);
  store.Save(StoryKey(0), stage.storyLevel);
  store.Save(DeathsKey(0), Blocky::Awake);
  store.Save(TrustKey(0), stage.trust);
  store.Save(NamedKey(0), stage.face != 0);
  store.Save(FaceKey(0), stage.face);
  store.Save(BackstageKey(0), stage.freed.has_value());
  // Saved as 0 both when the backstage is unknown and when it is known but empty of freed
  // captives. BackstageKey is what tells the two apart.
  store.Save(FreedKey(0), stage.freed.value_or(0));
  store.Save(EndedKey(0), stage.ended);
}

// Falls back to the usual value when the variable is unset, and also when its text does not parse
// as a number.
int Setting(const char* name, int usual) {
  const char* value = std::getenv(name);
  return ParseInt(value ? value : "").value_or(usual);
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, FindsNothingWrong) {
  const Stage& stage = Stages[GetParam()];
  const int seed = Setting("KORVANE_SOAK_SEED", 1);
  // Compared between acts, so the last act may run past this count.
  const int frames = Setting("KORVANE_SOAK_FRAMES", 20000);
  // Before anything can crash.
  fmt::print(stderr, "Replay: KORVANE_SOAK_SEED={} KORVANE_SOAK_FRAMES={} scripts/test -R Soak.*{}\n", seed, frames,
             stage.name);

  // Gives neighbouring seeds separate ranges. With 13 stages, seed 1 covers 13 to 25 and seed 2
  // starts at 26, so no stage repeats another's random numbers.
  Monkey monkey(seed * std::size(Stages) + GetParam(), [&](Guard& store) { Fill(store, stage); });
  while (std::cmp_less(monkey.Frames(), frames)) ASSERT_EQ(monkey.Act(), "") << "at frame " << monkey.Frames();
}

INSTANTIATE_TEST_SUITE_P(From, Soak, testing::Range<int>(0, std::size(Stages)),
                         [](const auto& info) { return Stages[info.param].name; });

}  // namespace
}  // namespace korvane
