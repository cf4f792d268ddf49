/*
 * Checks that a render queue delivers scores at their own lengths when a later one is taken first,
 * another is dropped, and a malformed one throws when taken.
 */
#include "audio/render_queue.h"

#include <gtest/gtest.h>

#include "audio/chip_synth.h"

namespace korvane {
namespace {

TEST(RenderQueue, MovesOnPastRendersThatFailOrAreDropped) {
  RenderQueue queue;
  RenderQueue::Render slow = queue.Add("length 60 soft 0\nW t 0 60 440 1 0 0");
  RenderQueue::Render broken = queue.Add("length -1 soft 0");
  queue.Add("length 1 soft 0");
  EXPECT_EQ(queue.Add("length 2 soft 0").Take().size(), 2 * ChipSynth::Rate);
  EXPECT_EQ(slow.Take().size(), 60 * ChipSynth::Rate);
  EXPECT_THROW(broken.Take(), ChipSynth::BadScore);
}

}  // namespace
}  // namespace korvane
