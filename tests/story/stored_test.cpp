/*
 * Checks the stored forms of a face, which is one number, and of a run's extras, which are a line
 * of fields between semicolons. Stored data may be damaged or out of range, and the tests fix
 * which parts of it survive.
 */
#include <gtest/gtest.h>

#include "story/face_bits.h"
#include "story/run_extras.h"

namespace korvane {
namespace {

TEST(FaceBits, KeepsOnlyRealColours) {
  const FaceBits whole{.eyes = {2, 4}, .mouth = true};
  // 322 is 0x142: the low four bits give the first eye 2, the next four the second eye 4, and 256
  // is the mouth.
  EXPECT_EQ(FaceBits::Decode(322), whole);
  EXPECT_EQ(whole.Encode(), 322);
  // The 7 is no colour and becomes 0, while the 6 beside it is kept.
  EXPECT_EQ(FaceBits::Decode(0x67), (FaceBits{.eyes = {0, 6}}));
  EXPECT_EQ(FaceBits::Decode(-1), FaceBits());
}

TEST(RunExtras, RoundTrips) {
  const RunExtras extras{30, 41.1f, {5, 3}, true, GridPos{7, 0}, 2, 4, 9};
  EXPECT_EQ(extras.Encode(), "30;41.1;5,3;1;7;0;2;4;9");
  // Read leaves the level alone, so it has to be set beforehand for the two to be equal.
  RunExtras read{.level = 30};
  read.Read(extras.Encode());
  EXPECT_EQ(read, extras);

  EXPECT_TRUE(RunExtras::SavedAt("code#30;0", 30));
  // The level must match as a whole number, so 300 does not pass for 30, and a code must stand
  // before the #.
  for (const char* run : {"code#300;0", "#30;0", "30;0", "code#", ""}) EXPECT_FALSE(RunExtras::SavedAt(run, 30)) << run;
}

TEST(RunExtras, ReadsUpToTheFirstFault) {
  const struct {
    const char* text;
    const char* kept;
  } cases[] = {
      {"", "0;60;;0;-1;-1;-1;0;0"},
      {"30;nan;5;1;1;1;0;4;9", "0;60;;0;-1;-1;-1;0;0"},
      {"30;1e30;5;1;1;1;0;4;9", "0;60;;0;-1;-1;-1;0;0"},
      {"30;12;5,,9,5;1", "0;12;5;1;-1;-1;-1;0;0"},
      {"30;12;5,x;1;1;1;0;4;9", "0;12;5;0;-1;-1;-1;0;0"},
      {"30;12;;0;1;1;x;4;9", "0;12;;0;-1;-1;-1;0;0"},
      {"30;12;;0;8;1;3;-4;2147483647", "0;12;;0;-1;-1;-1;0;1000000"},
  };
  // Text that is no number stops the reading, and later fields keep their defaults: "5,x" keeps
  // the 5 and nothing after it. Numbers out of range do not stop it: -4 becomes 0 and 2147483647
  // becomes 1000000.
  for (const auto& c : cases) {
    RunExtras extras{.timeLeft = 60};
    extras.Read(c.text);
    EXPECT_EQ(extras.Encode(), c.kept) << c.text;
  }
}

}  // namespace
}  // namespace korvane
