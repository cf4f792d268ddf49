/*
 * Checks the strict number parsers, which refuse a text unless the whole of it is a valid number
 * in range, and string functions that count characters rather than bytes.
 */
#include <gmock/gmock.h>

#include "base/strings.h"
#include "base/utf8.h"

namespace korvane {
namespace {

TEST(Strings, ReadsWholeIntegersOnly) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"42", 42}, {" +7\n", 7}, {"-2147483648", INT32_MIN}, {"2147483648", {}}, {"+-1", {}}, {"1 2", {}}, {"1.0", {}},
      {"+", {}},  {"", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt(text), expected) << text;
}

TEST(Strings, ReadsFiniteRealsOnly) {
  EXPECT_EQ(ParseReal("-1.5e1"), -15.0);
  for (const char* text : {"nan", "inf", "1e999", "1,5", ""}) EXPECT_FALSE(ParseReal(text)) << text;
}

TEST(Strings, SplitKeepsEmptyParts) {
  EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
}

TEST(Utf8, WorksOnCharactersNotBytes) {
  EXPECT_EQ(Utf8::Upper("élodie"), "ÉLODIE");
  EXPECT_EQ(Utf8::FirstCharacters("ÉÇÀ", 2), "ÉÇ");
  EXPECT_EQ(Utf8::Trim("\u00A0 à b\t"), "à b");
  // A lead byte without its continuation decodes to the replacement character instead of being
  // dropped.
  EXPECT_EQ(Utf8::Decode("a\xC3"), U"a\uFFFD");
}

}  // namespace
}  // namespace korvane
