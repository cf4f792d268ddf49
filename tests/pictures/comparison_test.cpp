/*
 * Checks the comparison of pictures, first for pairs in memory and then for two folders of PNG
 * files. Small channel changes count as rounding, larger ones make a pixel a stray, and a picture
 * fails when it has too many strays or cannot be compared at all.
 */
#include "pictures/comparison.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace korvane::Pictures {
namespace {

using ::testing::_;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

// A change of one channel of one pixel.
struct Move {
  int x;
  int y;
  int channel;
  int by;
};

Image Grey(int width, int height) {
  // Mid-grey in all four channels leaves room in both directions, so a move of -90 gives 38 and
  // does not wrap around. Starting the product with a size_t keeps it out of int arithmetic.
  return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 128)};
}

Image Moved(Image image, const std::vector<Move>& moves) {
  // Channels lie row by row, four to a pixel: in a picture 40 wide, channel 1 of pixel 7,3 is at
  // (3 * 40 + 7) * 4 + 1 = 509. The image is a copy, so the caller's picture stays untouched.
  for (const Move& move : moves) image.channels[(move.y * image.width + move.x) * 4 + move.channel] += move.by;
  return image;
}

TEST(Comparison, AllowsRoundingAndOneStrayPixelInAThousand) {
  constexpr int R = 0, G = 1, A = 3;
  const struct {
    const char* what;
    int width;
    std::vector<Move> moves;
    std::int64_t strays;
    int largest;
    std::optional<Box> box;
    bool fails;
  } cases[] = {
      {"an untouched picture", 40, {}, 0, 0, {}, false},
      {"three levels either way, on any channel", 40, {{5, 5, R, 3}, {5, 5, A, -3}, {6, 5, G, 3}}, 0, 3, {}, false},
      {"one stray in a thousand", 40, {{7, 3, G, 4}}, 1, 4, Box{7, 3, 7, 3}, false},
      {"two strays in a thousand", 40, {{30, 3, R, -4}, {7, 20, A, -90}}, 2, 90, Box{7, 3, 30, 20}, true},
      {"two strays in two thousand", 80, {{30, 3, R, -4}, {7, 20, A, -90}}, 2, 90, Box{7, 3, 30, 20}, false},
  };
  for (const auto& row : cases) {
    const Image before = Grey(row.width, 25);
    const Comparison comparison = Compare(before, Moved(before, row.moves));
    EXPECT_EQ(comparison.problem, "") << row.what;
    EXPECT_EQ(comparison.pixels, row.width * 25) << row.what;
    EXPECT_EQ(comparison.strays, row.strays) << row.what;
    EXPECT_EQ(comparison.largest, row.largest) << row.what;
    EXPECT_EQ(comparison.strayBox, row.box) << row.what;
    // Differs reports any change, even one within the tolerance that Fails accepts.
    EXPECT_EQ(comparison.Differs(), !row.moves.empty()) << row.what;
    EXPECT_EQ(comparison.Fails(), row.fails) << row.what;
  }
}

TEST(Comparison, FailsPicturesThatCannotBeSetSideBySide) {
  const TempFolder root;
  const std::filesystem::path before = root.Path() / "before", after = root.Path() / "after";
  std::filesystem::create_directories(before);
  std::filesystem::create_directories(after);
  // A failed ASSERT returns from the lambda alone, so the test would carry on to the comparison.
  const auto write = [](const std::filesystem::path& path, const Image& image) { ASSERT_TRUE(WritePng(image, path)); };
  write(before / "same.png", Grey(4, 3));
  write(after / "same.png", Grey(4, 3));
  write(before / "wider.png", Grey(4, 3));
  write(after / "wider.png", Grey(5, 3));
  write(before / "gone.png", Grey(4, 3));
  write(after / "new.png", Grey(4, 3));
  write(before / "broken.png", Grey(4, 3));
  std::ofstream(after / "broken.png") << "no picture";
  std::ofstream(after / "notes.txt") << "not compared";

  // The result joins the names of both folders in sorted order and skips notes.txt. A pair that
  // cannot be compared has a problem text and 0 pixels, where same.png has 4 * 3 = 12.
  EXPECT_THAT(
      CompareFolders(before, after),
      ElementsAre(FieldsAre("broken.png", HasSubstr("unreadable in " + after.string()), 0, 0, _, 0),
                  FieldsAre("gone.png", HasSubstr("missing in " + after.string()), 0, 0, _, 0),
                  FieldsAre("new.png", HasSubstr("missing in " + before.string()), 0, 0, _, 0),
                  FieldsAre("same.png", "", 12, 0, _, 0), FieldsAre("wider.png", "4x3 before, 5x3 after", 0, 0, _, 0)));
  // The problem text must be enough to fail a picture, since no pixels were counted for it.
  for (const Comparison& comparison : CompareFolders(before, after)) {
    EXPECT_EQ(comparison.Fails(), comparison.name != "same.png") << comparison.name;
  }
}

}  // namespace
}  // namespace korvane::Pictures
