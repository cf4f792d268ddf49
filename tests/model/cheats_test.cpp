/*
 * Checks how a typed player name is split into the name itself and codes that are unlocked by a
 * key word. Parse receives the digest of the key word rather than the word, so each test first
 * makes a digest with Hash and the same salt.
 */
#include "model/cheats.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

constexpr std::string_view Salt = "0123456789abcdef";

Cheats::Result Parse(std::string_view text, std::string_view keyWord = "open") {
  return Cheats::Parse(text, Salt, Cheats::Hash(keyWord, Salt));
}

TEST(Cheats, HashesTheKeyFollowedByTheSalt) {
  // The expected digest is that of the joined text "abc"; putting the salt first would hash "bca"
  // and fail.
  EXPECT_EQ(Cheats::Hash("a", "bc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Cheats, ParsesCodes) {
  // Repeated codes differ in kind: lvl30 then lvl7 leaves 30, but tp3 then tp0 leaves 0. Numbers
  // are cut to their range, as with 12345 to 9999 and tn25 to -10, while a level too long to read
  // is dropped. A wrong key word spoils its own part and not its neighbours.
  const std::pair<const char*, Cheats::Result> cases[] = {
      {"open-lvl3_Ann", {.name = "open-lvl3_Ann"}},
      {"+", {}},
      {"+_Ann_B", {.name = "Ann_B"}},
      {"+wrong-lvl30-m-tp3_Ann", {.name = "Ann"}},
      {"+open", {.used = true}},
      {"+ OPEN-Lvl30-lvl7 _Ann", {.name = "Ann", .level = 30, .used = true}},
      {"+open30-m", {.level = 30, .zizov = true, .used = true}},
      {"+open-lvl12345", {.level = 9999, .used = true}},
      {"+open-lvl99999999999", {.used = true}},
      {"+open-rdl2-rdl40-rdl0", {.riddle = 16, .used = true}},
      {"+open-tn25", {.trust = -10, .used = true}},
      {"+open-tp3-tp0", {.trust = 0, .used = true}},
      {"+open-ff-m", {.zizov = true, .finalForm = true, .used = true}},
      {"+open-ffx", {}},
      {"+open-lvl30-tp2++wrong-tn9+open-rdl4", {.level = 30, .riddle = 4, .trust = 2, .used = true}},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(Parse(text), result) << text;
}

TEST(Cheats, TheKeyWordMayLeaveOutItsLevelSuffix) {
  // The digest belongs to "open-level", so a bare "open" matches once the suffix is put back. In
  // the next text the whole key word is typed and the 9 follows it directly.
  EXPECT_EQ(Parse("+open-lvl8", "open-level").level, 8);
  EXPECT_EQ(Parse("+open-level9", "open-level").level, 9);
}

TEST(Cheats, NothingPassesInABuildWithoutADigest) {
  // The parts "-lvl3", "5" and the blank have no key word in front, yet none may count as used;
  // the name is still read.
  EXPECT_EQ(Cheats::Parse("+open+-lvl3+5+ _Ann", "", ""), Cheats::Result{.name = "Ann"});
}

}  // namespace
}  // namespace korvane
