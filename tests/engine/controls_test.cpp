/*
 * Drives buttons, pressables, sliders and text fields through simulated pointer and keyboard
 * input, frame by frame. Button and press handlers write to a shared string, so one comparison at
 * the end tells which of them ran and in what order.
 */
#include <gmock/gmock.h>

#include "engine/text_field.h"
#include "support/harness.h"

namespace korvane {
namespace {

class ControlsTest : public testing::Test, public Harness {
 protected:
  Node NewTarget(const Node& parent) { return parent.NewChild("Image").SetImage(nullptr, White).SetPointerTarget(); }

  Node NewButton(char mark) {
    return MakeButton(NewTarget(Root()), [this, mark] { clicks += mark; });
  }

  Vec2 At(float x) { return Root().ToWorld({x, 0}); }

  std::string clicks;
};

TEST_F(ControlsTest, TheTopmostActiveTargetTakesThePress) {
  const Node a = NewButton('a');
  const Node b = NewButton('b').SetOpacity(0);
  // The changes add up, each starting from the state the last one left. The third puts a plain
  // target over a, and the click still reaches a; the sixth puts an unrelated one on top, which
  // swallows it.
  const std::function<void()> changes[] = {
      [] {},
      [&] { a.SetSortingOrder(1); },
      [&] { NewTarget(a); },
      [&] { a.SetActive(false); },
      [&] { b.SetInteractable(false); },
      [&] { NewTarget(Root()).SetSortingOrder(2), a.SetActive(true); },
  };
  for (const auto& change : changes) {
    change();
    TapAt(At(0));
    clicks += ',';
  }
  EXPECT_EQ(clicks, "b,a,a,b,,,");
}

TEST_F(ControlsTest, AClickNeedsBothEndsOnTheButtonButAPressAlwaysGetsItsRelease) {
  NewButton('a');
  MakePressable(NewTarget(Root()).SetPosition({200, 0}), {.up = [&](Vec2) { clicks += 'p'; }});
  DragBetween(At(0), At(200));
  DragBetween(At(200), At(0));
  // Losing the focus ends a press: the pressable gets its release, the button no click. With the
  // drag that began at 200 that makes two.
  for (const float x : {0, 200}) {
    PointerDown(At(x));
    GetEngine().SetFocus(*application, false);
    Frame();
  }
  EXPECT_EQ(clicks, "pp");
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
  const Node button = NewTarget(Root());
  // Forty characters are more than common strings hold inline, so mark is read from the heap after
  // the button is gone; the handler must outlive its own call.
  MakeButton(button, [this, button, mark = std::string(40, 'x')] {
    button.Destroy();
    clicks = mark;
  });
  TapAt(At(0));
  EXPECT_EQ(clicks.size(), 40u);
}

TEST_F(ControlsTest, AGestureWithinOneFrameIsSpreadOverThree) {
  Pointer& pointer = GetEngine().pointer;
  pointer.ReportDown({1, 0});
  pointer.ReportMove({2, 0});
  pointer.ReportUp({3, 0});
  std::vector<std::tuple<bool, bool, bool, float>> frames;
  for (int i = 0; i < 4; ++i) {
    Frame();
    frames.emplace_back(pointer.Pressed(), pointer.Held(), pointer.Released(), pointer.Position().x);
  }
  EXPECT_EQ(frames, (decltype(frames){{1, 1, 0, 1}, {0, 1, 0, 3}, {0, 0, 1, 3}, {0, 0, 0, 3}}));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  const Node track = NewTarget(Root()).SetSize({400, 100});
  std::vector<float> values;
  const Slider slider(track, track.NewChild("Fill"), NewTarget(track), [&](float value) { values.push_back(value); });
  slider.SetValueWithoutNotice(0.5f);
  TapAt(At(40));
  // On a track from -200 to 200, -100 is a quarter of the way, and 900 is held to 1.
  DragBetween(At(-100), At(900));
  EXPECT_THAT(values, testing::ElementsAre(0.25f, 1)) << "a tap on the knob moves nothing";
}

TEST_F(ControlsTest, AFieldEditsByCharactersUpToItsLimit) {
  const Label label = Label::New("Text", Root(), 40, White);
  TextField field(label, Label::New("Placeholder", Root(), 40, White).SetText("..."), 6);
  const auto type = [&](std::string_view text) {
    Type(text);
    field.Step(GetEngine().keyboard, 0);
  };
  // The first backspace finds nothing, the second removes é whole, and the line break is ignored;
  // the limit of six then cuts off two of the four w.
  type("\bçé\b\n<œ>wwww");
  EXPECT_EQ(field.Text(), "ç<œ>ww");
  EXPECT_TRUE(field.Text().ends_with(label.Text()));
  EXPECT_LT(label.PreferredWidth(), label.Size().x);
  EXPECT_FALSE(Sees("..."));

  label.SetActive(false);
  type("\b");
  EXPECT_EQ(field.Text(), "ç<œ>ww");
  EXPECT_FALSE(GetEngine().keyboard.IsListening());
}

}  // namespace
}  // namespace korvane
