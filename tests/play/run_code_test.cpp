/*
 * Checks the text form of a saved run, which holds a version, score, tilts, board and three tray
 * slots, separated by bars. EncodeRun writes it and DecodeRun reads it back or returns nothing.
 * Accepted codes are encoded again, so the comparison covers each stored part at once.
 */
#include "play/run_code.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "../model/board_picture.h"

namespace korvane {
namespace {

const Board Sample = BoardOf("aa....b./1234.6b.");

std::string Code(std::string_view head, std::string_view tray) {
  // Puts the encoded Sample in the middle, so a row can vary the head or the tray around a valid
  // board.
  return fmt::format("{}|{}|{}", head, Sample.Encode(), tray);
}

TEST(RunCode, HasItsStoredFormAndReadsBack) {
  TrayPieces tray;
  tray[0] = Piece{.shape = {{1, 0}, {0, 0}}, .color = 3, .armored = true};
  tray[2] = Piece{.shape = {{0, 0}}, .color = 6};
  const std::string code = EncodeRun(120, 2, Sample, tray);
  // A piece is written as colour, armor and cells, with the cells in their given order. The empty
  // middle slot keeps its field.
  EXPECT_EQ(code, Code("1|120|2", "3/1/1.0_0.0||6/0/0.0"));

  const auto run = DecodeRun(code);
  ASSERT_TRUE(run);
  EXPECT_EQ(EncodeRun(run->score, run->tilts, run->board, run->tray), code);
  // The slot number is not part of the text; it comes back from the position of the field.
  EXPECT_EQ(run->tray[2]->slot, 2);
}

TEST(RunCode, ToleratesBlanksSignsAndExtraCoordinates) {
  const auto run = DecodeRun(Code("1| +7 |3", "| 2/yes/0.4.9|"));
  ASSERT_TRUE(run);
  // The blanks and the plus sign vanish, "yes" does not count as armor, and the third coordinate 9
  // is dropped.
  EXPECT_EQ(EncodeRun(run->score, run->tilts, run->board, run->tray), Code("1|7|3", "|2/0/0.4|"));
}

TEST(RunCode, RefusesWhatIsMalformed) {
  // Each row spoils one thing in an otherwise valid code, so a lost check shows up by name. The
  // limits are 0 to 3 swipes, colours 1 to 6, offsets 0 to 4 and one to nine distinct cells. Ten
  // cells with valid offsets therefore fail by their number alone.
  const std::pair<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"six fields", Code("1|0|1", "|")},
      {"eight fields", Code("1|0|1", "|||")},
      {"another version", Code("2|0|1", "||")},
      {"a negative score", Code("1|-1|1", "||")},
      {"a score that overflows", Code("1|99999999999|1", "||")},
      {"four swipes", Code("1|0|4", "||")},
      {"negative swipes", Code("1|0|-1", "||")},
      {"a short board", "1|0|1|0,0,0|||"},
      {"colour 0", Code("1|0|1", "0/0/0.0||")},
      {"colour 7", Code("1|0|1", "||7/0/0.0")},
      {"a piece of two parts", Code("1|0|1", "1/0.0||")},
      {"a piece of four parts", Code("1|0|1", "1/0/0.0/||")},
      {"no cells", Code("1|0|1", "1/0/||")},
      {"half a cell", Code("1|0|1", "1/0/0||")},
      {"offset 5", Code("1|0|1", "1/0/5.0||")},
      {"offset -1", Code("1|0|1", "1/0/0.-1||")},
      {"a repeated cell", Code("1|0|1", "1/0/0.0_1.0_0.0||")},
      {"ten cells", Code("1|0|1", "1/0/0.0_1.0_2.0_3.0_4.0_0.1_1.1_2.1_3.1_4.1||")},
  };
  for (const auto& [what, code] : cases) EXPECT_FALSE(DecodeRun(code)) << what;
}

}  // namespace
}  // namespace korvane
