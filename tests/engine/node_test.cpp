/*
 * Exercises scene nodes through the harness, which supplies the root and advances frames on
 * demand. Nodes are handles that outlast what they name, so the tests keep them and ask again
 * after destroying, moving or resizing. Expected places are in window pixels, or in the root's own
 * units where ToLocal converts them.
 */
#include <gmock/gmock.h>

#include "engine/spring.h"
#include "support/harness.h"

namespace korvane {
namespace {

MATCHER_P2(IsAt, x, y, "") {
  return Length(arg - Vec2(x, y)) < 0.01f;
}

class NodeTest : public testing::Test, public Harness {};

TEST_F(NodeTest, ADestroyedSubtreeIsGoneAtOnceAndHarmless) {
  const Node parent = Root().NewChild("Parent");
  const Label child = Label::New("Child", parent, 40, White);
  child.DestroyAfter(0.01f);
  parent.Destroy();
  // Made after the destruction and under the same name, so that a call through the dead child that
  // reached a living node would show: this one must stay at (0, 0) in spite of SetPosition({5,
  // 5}).
  const Node other = Root().NewChild("Child");

  EXPECT_FALSE(child);
  child.SetText("x").Fit({10, 10}).SetPosition({5, 5}).MoveInto(Root()).BringToFront().Destroy();
  other.MoveInto(parent);
  Frame();
  EXPECT_FALSE(child.NewChild("Orphan"));
  EXPECT_EQ(child.PreferredWidth(), 0);
  EXPECT_THAT(Root().Children(), testing::ElementsAre(other));
  EXPECT_THAT(other.Position(), IsAt(0, 0));
}

TEST_F(NodeTest, DestroyAfterWaitsItsTime) {
  const Node node = Root().NewChild("Node");
  node.DestroyAfter(0.5f);
  // The qualifier is needed because testing::Test has a member named Run as well, which makes the
  // bare name ambiguous.
  Harness::Run(0.45f);
  EXPECT_TRUE(node);
  Harness::Run(0.1f);
  EXPECT_FALSE(node);
}

TEST_F(NodeTest, TheCanvasCoversTheWindowAndAnchorsFollowIt) {
  const Node corner = Root().NewChild("Corner").Anchor(TopRight, {-100, -100});
  const Node half = Root().NewChild("Half").Stretch().SetAnchors(BottomLeft, {0.5f, 1}).SetSize({-20, 0});
  EXPECT_THAT(corner.WorldPosition(), IsAt(490, 1075));

  GetEngine().scene.Resize({1800, 900});
  EXPECT_THAT(Root().Size(), IsAt(4500, 2250));
  // 4500 units across 1800 pixels is a scale of 0.4, so an offset of 100 units is 40 pixels: 1800
  // - 40 and 900 - 40. The 20 units taken off the half's width leave 4 pixels free at either side.
  EXPECT_THAT(corner.WorldPosition(), IsAt(1760, 860));
  EXPECT_THAT(half.WorldBounds().min, IsAt(4, 0));
  EXPECT_THAT(half.WorldBounds().max, IsAt(896, 900));
}

TEST_F(NodeTest, TransformsTurnCounterClockwiseAboutThePivot) {
  const Node arm = Root().NewChild("Arm").SetPivot(MiddleLeft).SetSize({200, 20}).SetRotation(90).SetScale(2);
  const Node hand = arm.NewChild("Hand").SetAnchor(MiddleRight);
  // The hand sits 200 units along the arm, doubled by the scale and turned from the x axis to the
  // y axis. The arm then covers x from -20 to 20 and y from 0 to 400, which holds (15, 390) but
  // not its mirror image.
  EXPECT_THAT(Root().ToLocal(hand.WorldPosition()), IsAt(0, 400));
  EXPECT_TRUE(arm.Contains(Root().ToWorld({15, 390})));
  EXPECT_FALSE(arm.Contains(Root().ToWorld({390, 15})));

  // A point away from the origin also moves when rotation or scale is lost, which the origin alone
  // would not reveal.
  const Vec2 corner = hand.ToWorld({50, 50});
  hand.MoveIntoKeepingPlace(Root());
  EXPECT_THAT(hand.ToWorld({50, 50}), IsAt(corner.x, corner.y));
}

TEST_F(NodeTest, ASpringSwingsTheSameAtAnyFrameRateAndComesToRest) {
  Oscillator fine{.damping = 0.2f, .velocity = {300, 0}};
  Oscillator coarse = fine;
  for (int i = 0; i < 20; ++i) fine.Advance(0.005f);
  coarse.Advance(0.1f);
  EXPECT_THAT(coarse.offset, IsAt(fine.offset.x, 0));

  const Node node = Root().NewChild("Node");
  const Vec2 home = node.WorldPosition();
  Spring::OfPosition(node, {}).Bump({0, -600});
  Frame();
  EXPECT_LT(node.WorldPosition().y, home.y - 1);
  Harness::Run(2);
  // Compared exactly: the spring has to end on its home position, not merely close to it.
  EXPECT_EQ(node.WorldPosition(), home);
}

}  // namespace
}  // namespace korvane
