/*
 * Tests the coroutine scheduler by having routines write to a shared string and comparing the
 * whole trace. Letters come from Spell or from actions, '|' opens a frame, '.' ends the body of
 * After, and '~' marks a coroutine frame being freed. One string thus fixes both the order in
 * which routines resume and the moment their memory goes. The tests combine Spell, Then and After
 * into routines that await, start and stop one another.
 */
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "support/harness.h"

namespace korvane {
namespace {

class RoutineTest : public testing::Test, public Harness {
 protected:
  // Leaves a mark when the frame of the routine that holds it is freed.
  struct Witness {
    std::string& trace;
    ~Witness() { trace += '~'; }
  };

  // Takes the letters by value, because the coroutine outlives the call and a reference could
  // dangle. The pause after the last letter puts the '~' one frame later than that letter.
  Routine Spell(std::string letters) {
    const Witness witness{trace};
    for (const char letter : letters) {
      trace += letter;
      co_await NextFrame();
    }
  }

  Routine Then(Routine first, std::function<void()> action) {
    co_await first;
    action();
  }

  Routine After(Pause pause, std::function<void()> action) {
    const Witness witness{trace};
    co_await pause;
    action();
    trace += '.';
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      trace += '|';
      Frame();
    }
  }

  std::string trace;
  // Declared after trace and so destroyed before it: a Witness freed along with routines still has
  // a string to write to.
  Routines routines{GetEngine().scheduler};
};

TEST_F(RoutineTest, RunsAtOnceAndThenOnceAFrame) {
  routines.Start(After(NextFrame(), [&] { routines.Start(Spell("ab")); }));
  routines.Start(Then(Spell("x"), [&] { trace += '!'; }));
  Frames(3);
  // In the first frame After starts Spell, which writes its 'a' at once, and then ends with ".~".
  // The awaited Spell("x") is freed next, and its caller goes on in the same frame with '!'.
  EXPECT_EQ(trace, "x|a.~~!|b|~");
  EXPECT_EQ(GetEngine().scheduler.Count(), 0);
}

TEST_F(RoutineTest, StoppingOneStopsWhatItAwaitsAndNoOther) {
  const RoutineHandle stopped = routines.Start(Then(Spell("abc"), [&] { trace += '!'; }));
  Routines others(GetEngine().scheduler);
  others.Start(Spell("xyz"));
  stopped.Stop();
  EXPECT_FALSE(stopped.IsRunning());
  routines.StopAll();
  Frames(2);
  stopped.Stop();
  // The '~' follows directly on the stop: the awaited Spell is freed with its caller, without
  // waiting for a frame. Neither StopAll on the first owner nor the second Stop touches the
  // others.
  EXPECT_EQ(trace, "ax~|y|z");
}

TEST_F(RoutineTest, OneThatStopsItsOwnerRunsOnButItsCallerDoesNot) {
  const auto stopAndStart = [&] {
    routines.StopAll();
    routines.Start(Spell("ab"));
  };
  routines.Start(Then(After(NextFrame(), stopAndStart), [&] { trace += '!'; }));
  Frames(2);
  // StopAll is called from inside After, which still runs to its '.' and is then freed. The '!' of
  // the caller is missing, while the Spell started after the stop lives on.
  EXPECT_EQ(trace, "|a.~|b");
}

TEST_F(RoutineTest, OneThatIsStoppedByWhatItStartedKeepsItsFrameUntilItYields) {
  // The empty routine is awaited without a pause, so StopAll runs while After is still in the
  // middle of its action.
  routines.Start(After(NextFrame(), [&] { routines.Start(Then({}, [&] { routines.StopAll(); })); }));
  Frames(1);
  EXPECT_EQ(trace, "|.~");
}

TEST_F(RoutineTest, PausesFollowTheirOwnClocks) {
  routines.Start(After(Wait(0.25f), [&] { trace += 'f'; }));
  routines.Start(After(WaitRealTime(4), [&] { trace += 'r'; }));
  routines.Start(Then(Spell("a"), [&] { routines.Start(After(EndOfFrame(), [&] { trace += 'e'; })); }));
  Frame(5);
  EXPECT_EQ(trace, "ar.~~e.~") << "a slow frame counts as a tenth of a second of frame time";
  // The long frame counted 0.1 towards the wait of 0.25. The remaining 0.15 is nine frames at
  // sixty a second, so eight are too few.
  Frames(8);
  EXPECT_FALSE(trace.ends_with("f.~"));
  Frames(1);
  EXPECT_TRUE(trace.ends_with("f.~"));
}

TEST_F(RoutineTest, TheyRunAfterTheClicksAndTheStepAndBeforeTheAfterStep) {
  struct Stepper : Application {
    explicit Stepper(std::string& trace) : trace(trace) {}
    void Step() override { trace += 's'; }
    void AfterStep() override { trace += 'a'; }
    std::string& trace;
  } stepper(trace);
  application = &stepper;
  MakePressable(Root().SetImage(nullptr, White), {.down = [&](Vec2) { trace += 'c'; }});
  routines.Start(After(EndOfFrame(), [&] { trace += 'e'; }));
  routines.Start(After(NextFrame(), [&] { trace += 'r'; }));
  PointerDown({10, 10});
  // The end-of-frame routine was started first and yet comes last: the kind of pause decides, not
  // the order of starting.
  EXPECT_EQ(trace, "csr.~ae.~");
}

TEST_F(RoutineTest, ATweenRunsFromZeroToOneUnlessItsNodeGoes) {
  const Node node = Root().NewChild("Node");
  std::vector<float> whole, cut;
  routines.Start(Tween(0.15f, [&](float t) { whole.push_back(t); }));
  routines.Start(Tween(node, 0.15f, [&](float t) { cut.push_back(t); }));
  Frame(0.075);
  node.Destroy();
  // 0.175 seconds have passed by now, more than the tween's 0.15, yet the last value is exactly 1.
  // The tween tied to the destroyed node gets no further call.
  Frame(0.1);
  EXPECT_EQ(whole, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(cut, (std::vector<float>{0, 0.5f}));
}

}  // namespace
}  // namespace korvane
