/*
 * Feeds FramePacer made-up frame times and checks how many steps of a sixtieth of a second it
 * plays for them.
 */
#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace ink {
namespace {

TEST(FramePacer, PlaysSixtyStepsASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 144, 240}) {
    FramePacer pacer;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.Advance(1.0 / hertz).steps;
    EXPECT_EQ(steps, 600) << hertz;
  }
}

TEST(FramePacer, JitterDoesNotStutterAndAStallIsNotRacedThrough) {
  FramePacer pacer;
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_EQ(pacer.Advance(1.0 / 60 + (frame % 2 ? 0.002 : -0.002)).steps, 1);
  }
  const FramePacer::Plan plan = pacer.Advance(5);
  // Of the 5 seconds, 4 / 60 are played and the rest, about 4.93, is reported as skipped.
  EXPECT_EQ(plan.steps, 4);
  EXPECT_NEAR(plan.skippedSeconds, 5 - 4.0 / 60, 0.02);
}

}  // namespace
}  // namespace ink
