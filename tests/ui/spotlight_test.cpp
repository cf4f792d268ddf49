/*
 * Checks the shade that covers the screen except for some windows, and the frames around those
 * windows. The first test counts the boxes of the plain geometry and samples them point by point.
 * The others lay a spotlight over real buttons and check which of them can be pressed, where its
 * parts lie after a resize, how its frames blink and how its windows are measured.
 */
#include "ui/spotlight.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/harness.h"
#include "ui/kit.h"

namespace korvane {
namespace {

TEST(ShadeBoxes, CoverOnceWhatNoWindowShows) {
  const Rect screen{{0, 0}, {10, 10}};
  // The counts follow from cutting the screen into bands. Side by side, the windows leave one box
  // below, one above and three in the band between: left, middle and right. For one within
  // another, the three bands from 1 to 3, 3 to 5 and 5 to 9 have two boxes each, and with the top
  // and bottom that makes 8.
  const struct {
    const char* what;
    std::vector<Rect> windows;
    std::size_t boxes;
  } cases[] = {
      {"no window", {}, 1},
      {"one in the middle", {{{3, 3}, {6, 6}}}, 4},
      {"one across a corner", {{{-2, 7}, {4, 14}}}, 2},
      {"side by side", {{{6, 3}, {8, 6}}, {{1, 3}, {4, 6}}}, 5},
      {"one within another", {{{1, 1}, {9, 9}}, {{3, 3}, {5, 5}}}, 8},
  };
  for (const auto& [what, windows, count] : cases) {
    const std::vector<Rect> boxes = ShadeBoxes(screen, windows);
    EXPECT_EQ(boxes.size(), count) << what;
    for (int i = 0; i < 100; ++i) {
      // Tries the middle of each unit cell: i = 37 gives (7.5, 3.5). The windows have whole
      // coordinates, so no point falls on an edge.
      const auto holdsPoint = [i](const Rect& box) { return box.Contains(Vec2(i % 10, i / 10) + 0.5f); };
      ASSERT_EQ(std::ranges::count_if(boxes, holdsPoint), std::ranges::any_of(windows, holdsPoint) ? 0 : 1) << what;
    }
  }
}

struct Overlay : testing::Test, Harness {
  Node NewButton(std::string text, Vec2 at) {
    const Node button = NewRect("Button", Root(), White, {200, 100}, at).SetPointerTarget();
    NewText("Label", button, 40, Black).SetText(std::move(text));
    return MakeButton(button, [] {});
  }

  const Node left = NewButton("LEFT", {-300, 0});
  const Node right = NewButton("RIGHT", {300, 400});
  // Made after both buttons, so it lies over them and its shade can stop their presses.
  const Node container = Root().NewChild("Spot").Stretch();
};

TEST_F(Overlay, LetsPressesThroughItsWindowsOnlyAndReusesItsParts) {
  Spotlight(container, 0.85f, {RectOf(left, 10), RectOf(right, 10)});
  EXPECT_TRUE(CanTap("LEFT") && CanTap("RIGHT"));
  const std::vector<Node> parts = container.Children();

  Spotlight(container, 0.85f, {RectOf(right, 10)});
  EXPECT_FALSE(CanTap("LEFT"));
  EXPECT_TRUE(CanTap("RIGHT"));
  EXPECT_EQ(container.Children(), parts);
  // A window clear of the screen's edges takes four shade boxes, which leaves four parts for its
  // frame. What the second window needed before stays as inactive children.
  EXPECT_EQ(std::ranges::count_if(parts, &Node::IsActive), 8);
}

TEST_F(Overlay, StaysOnWhatItShowsWhenTheScreenIsResized) {
  // At the narrowest, its window sticks out of the screen on two sides.
  const Node low = NewButton("LOW", {}).Anchor(BottomCenter, {450, 40});
  const glm::ivec2 screens[] = {{540, 1125}, {1280, 720}, {300, 1000}};
  for (const glm::ivec2 before : screens) {
    for (const glm::ivec2 after : screens) {
      SCOPED_TRACE(testing::Message() << before.x << " wide, then " << after.x);
      GetEngine().scene.Resize(before);
      // The container is brought forward because the low button was made after it. That button
      // hangs from the bottom edge, so its window is given the same anchor to move along with it.
      Spotlight(container.BringToFront(), 0.85f, {RectOf(left, 10), {RectOf(low, 10), BottomCenter}});
      GetEngine().scene.Resize(after);

      // Measured after the resize, so the parts laid out for the old size are held against where
      // the buttons are now.
      const Rect windows[] = {RectOf(left, 10), RectOf(low, 10)};
      const std::vector<Node> parts = container.Children();
      const Rect screen = Root().LocalRect();
      for (Vec2 at = screen.min + 0.3f; at.x < screen.max.x; at.x += 97) {
        for (at.y = screen.min.y + 0.3f; at.y < screen.max.y; at.y += 47) {
          const auto covering = [&](std::string_view name) {
            return std::ranges::count_if(parts, [&](const Node& part) {
              return part.IsActive() && part.Name() == name && part.Contains(Root().ToWorld(at));
            });
          };
          const auto within = [&](float margin) {
            return std::ranges::any_of(windows, [&](const Rect& window) { return window.Grown(margin).Contains(at); });
          };
          ASSERT_EQ(covering("Shade"), within(0) ? 0 : 1) << at.x << ", " << at.y;
          // A frame fills the band of SpotLine around a window but never reaches into either
          // window, and where two bands met it would still have to cover just once.
          ASSERT_EQ(covering("Frame"), within(SpotLine) && !within(0) ? 1 : 0) << at.x << ", " << at.y;
        }
      }
    }
  }
}

TEST_F(Overlay, BlinksItsFramesAndLeavesThemGreen) {
  Spotlight(container, 0.85f, {RectOf(left, 10)});
  Routines routines(GetEngine().scheduler);
  routines.Start(BlinkFrames(container, Red, Gold, 1));
  EXPECT_EQ(container.Find("Frame").GetColor(), Red);
  // Named in full because testing::Test has a Run of its own, which would make the plain name
  // ambiguous.
  Harness::Run(0.3f);
  EXPECT_EQ(container.Find("Frame").GetColor(), Gold);
  Harness::Run(1);
  EXPECT_EQ(container.Find("Frame").GetColor(), Green);
  // The shade lies in the same container, and the blinking must not color it.
  EXPECT_EQ(container.Find("Shade").GetColor(), Black.WithAlpha(0.85f));
}

TEST_F(Overlay, MeasuresWhatIsReallyShown) {
  left.NewChild("Shown").SetPosition({200, 0});
  left.NewChild("Hidden").SetPosition({0, 500}).SetActive(false);
  // The button spans -400 to -200 and its shown child reaches on to -50, so with the margin of 10
  // the sides are -410 and -40. The hidden child, 500 higher, would push the top far up if it
  // counted.
  EXPECT_EQ(Around(left, 10), (Rect{{-410, -60}, {-40, 60}}));

  const Label label = NewText("Text", Root(), 60, White, {0, 300}).SetText("SWIPE");
  label.SetScale(2);
  const Rect window = AroundText(label, 5);
  EXPECT_NEAR(window.Center().y, 300, 0.01);
  // The label's scale applies to the text but not to the margin, which adds 5 on each side.
  EXPECT_NEAR(window.Size().x, 2 * label.PreferredWidth() + 10, 0.01);
  EXPECT_NEAR(window.Size().y, 2 * 48 + 10, 0.01);
}

}  // namespace
}  // namespace korvane
