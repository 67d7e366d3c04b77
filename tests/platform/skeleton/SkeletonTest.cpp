/*
 * Compiles a small rig and a set of motions from JSON text, plays them through an AnimationState
 * and checks the callback log and the resulting control values. Compile needs the rig, and the
 * state plays from the compiled set, so the fixture builds them in that order. Now lays the
 * playing tracks over the setup pose, and Value reads one control from the result.
 */
#include <gtest/gtest.h>

#include "platform/base/Assets.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Choreography.h"
#include "platform/skeleton/Gear.h"
#include "platform/skeleton/Rig.h"

namespace ink {
namespace {

constexpr std::string_view kRig = R"({
  "bones": {"hip": {"drive": "Move", "group": "legs"}, "head": {"parent": "hip", "drive": "Turn"},
    "leg": {"parent": "hip", "drive": "Plant", "length": 10, "group": "legs", "joints": ["shin", "foot"]}},
  "slots": {"hat": {"bone": "head"}}, "trails": [], "pivot": "hip", "cloth": "hip"})";

constexpr std::string_view kMotion = R"({
  "poses": {"stance": "hip 0 18, leg 4 0", "far": "hip 10"},
  "animations": {
    "idle": {"keys": [[0, "stance"], [1, "stance"]], "events": {"Breath": 0}},
    "punch": {"fade": 0.2, "keys": [[0, "far"], [0.5, "far, hip by 10", "Linear"]], "events": {"Hit": 0.1}},
    "hold": {"sustain": 0.5, "keys": [[0, "stance"], [1, "far", "Linear"]]},
    "reach": {"like": "hold", "poses": {"far": "hip 40"}},
    "nod": {"partial": true, "keys": [[0, "head 30"], [1, "head 30"]]},
    "flip": {"keys": [[0, "spin 350"], [1, "spin 350"]]}}})";

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    state.SetAnimations(&set);
    state.onStart = [this](auto name) { log += "+" + std::string(name) + " "; };
    state.onComplete = [this](auto name) { log += "-" + std::string(name) + " "; };
    state.onEvent = [this](auto, auto event) { log += std::string(event) + " "; };
  }

  AnimationSet Compile(std::string_view text) const {
    Choreography motion;
    motion.Read(Data::Parse(text, "motion.json"), rig);
    return motion.Compile(rig);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) state.Advance(1.0f / 60);
  }

  // Starting from the setup pose gives controls that no track keys a defined value. A positive
  // secondsAgo asks for the pose as it was that long before.
  Pose Now(float secondsAgo = 0) const {
    Pose pose = set.SetupPose();
    state.Apply(pose, secondsAgo);
    return pose;
  }

  // Returns the control's first value; the name must exist in the rig, since the lookup is
  // dereferenced directly.
  float Value(std::string_view control, float secondsAgo = 0) const {
    return Now(secondsAgo).controls[*rig.FindControl(control)][0];
  }

  // Members initialise in declaration order, and Compile reads the rig, so the rig must stay above
  // the set.
  Rig rig{Data::Parse(kRig, "rig.json")};
  AnimationSet set = Compile(kMotion);
  AnimationState state;
  std::string log;
};

TEST_F(SkeletonTest, AnEventFiresOnceOnItsFrameAndTheQueueFollowsOn) {
  state.SetAnimation(0, "punch", false);
  state.AddAnimation(0, "idle", true, 0.25f);
  // Hit is keyed at 0.1 seconds, which is frame 6: five frames show the start alone and the sixth
  // brings the event.
  Frames(5);
  EXPECT_EQ(log, "+punch ");
  Frames(1);
  EXPECT_EQ(log, "+punch Hit ");
  // Punch ends at frame 30, and the 0.25 delay puts idle at frame 45, one past the 44 played so
  // far. Idle's first loop then closes at frame 105, within the 106 played in the end.
  Frames(38);
  EXPECT_EQ(log, "+punch Hit -punch ");
  Frames(2 + 60);
  EXPECT_EQ(log, "+punch Hit -punch +idle Breath -idle Breath ");
}

TEST_F(SkeletonTest, OneLongStepMissesNothing) {
  state.SetAnimation(0, "punch", false);
  state.AddAnimation(0, "hold", false);
  state.AddAnimation(0, "idle", true);
  // Punch takes 0.5 and hold 1, leaving 2.25 for idle: events at 0, 1 and 2, two completed loops
  // and a track time of 2.25.
  state.Advance(3.75f);
  EXPECT_EQ(log, "+punch Hit -punch +hold -hold +idle Breath -idle Breath -idle Breath ");
  EXPECT_FLOAT_EQ(state.TrackTime(), 2.25f);
}

TEST_F(SkeletonTest, ACallbackMayReplaceTheAnimation) {
  state.onEvent = [this](auto, auto) { state.SetAnimation(0, "hold", false); };
  state.SetAnimation(0, "punch", false);
  state.AddAnimation(0, "idle", true);
  // This step covers both Hit at 0.1 and punch's end at 0.5. Replacing the animation at Hit must
  // suppress punch's completion and drop the queued idle.
  state.Advance(0.6f);
  state.Advance(5);
  state.Advance(5);
  EXPECT_EQ(log, "+punch +hold -hold ");
}

TEST_F(SkeletonTest, AnimationsFadeIntoOneAnotherAndCanBeLookedBackOn) {
  state.SetAnimation(0, "idle", true);
  Frames(30);
  state.SetAnimation(0, "punch", false);
  EXPECT_FLOAT_EQ(Value("hip"), 0);
  state.Advance(0.1f);
  const float midway = Value("hip");
  EXPECT_GT(midway, 1);
  EXPECT_LT(midway, 11);
  state.Advance(0.15f);
  // At 0.25 seconds the 0.2 fade is over and punch is halfway from 10 to 20. Looking back 0.3
  // reaches a moment before punch began, when idle held hip at 0.
  EXPECT_FLOAT_EQ(Value("hip"), 15);
  EXPECT_NEAR(Value("hip", 0.15f), midway, 1e-3f);
  EXPECT_FLOAT_EQ(Value("hip", 0.3f), 0);

  state.ClearTracks();
  state.SetAnimation(0, "flip", false);
  state.SetAnimation(0, "idle", true);
  state.Advance(0.05f);
  // From 350 the short way to 0 leads up through 360, so a blend still under way lies above 350.
  EXPECT_GT(Value("spin"), 350) << "an angle blends the short way round";
}

TEST_F(SkeletonTest, AnEndIsHeldOrSustainedAndAHigherTrackChangesOnlyWhatItKeys) {
  state.SetAnimation(0, "reach", false);
  state.SetAnimation(1, "nod", true);
  state.Advance(1.25f);
  // Past its end, a sustained animation repeats from its sustain point: 1.25 becomes 0.75, and
  // 0.75 * 40 = 30. The nod on track 1 leaves hip alone.
  EXPECT_FLOAT_EQ(Value("hip"), 30);
  EXPECT_FLOAT_EQ(Value("head"), 30);
  state.SetAnimation(0, "punch", false);
  state.Advance(9);
  EXPECT_FLOAT_EQ(Value("hip"), 20);
}

TEST_F(SkeletonTest, TracksCarryOverToOtherAnimationsByName) {
  const AnimationSet other = Compile(R"({"animations": {"punch": {"keys": [[0, "hip 7"], [1, "hip 7"]]}}})");
  state.SetAnimation(0, "punch", false);
  state.AddAnimation(0, "idle", true);
  state.SetAnimation(1, "nod", true);
  state.SetAnimations(&other);
  // The new punch lasts one second, so idle would have taken over by now had it stayed queued.
  // Animations the new set lacks are dropped from queue and tracks.
  state.Advance(2);
  EXPECT_EQ(state.Current(0), "punch");
  EXPECT_EQ(state.Current(1), "");
  EXPECT_FLOAT_EQ(Value("hip"), 7);
  EXPECT_THROW(state.SetAnimation(0, "idle", true), ContentError);
}

TEST_F(SkeletonTest, AFootStaysPlantedWhileTheHipMovesWhateverTheBuild) {
  const Build build = rig.ReadBuild(Data::Parse(R"({"size": 2, "legs": [1, 0.5]})", "build.json"));
  state.SetAnimation(0, "hold", false);
  // The frames advance after the body, so the leg is solved at 0, 0.25, 0.5 and 0.75 seconds while
  // the hip moves.
  for (int i = 0; i < 4; ++i, Frames(15)) {
    BoneFrames frames;
    rig.Solve(Now(), build, frames);
    const Vec2 knee = frames[*rig.FindBone("shin")].origin;
    const Vec2 foot = frames[*rig.FindBone("foot")].origin;
    EXPECT_NEAR(glm::distance(foot, Vec2(4, 0)), 0, 1e-3f);
    // The lower segment measures 10 * 2 * 0.5 = 10: rig length times build size times the second
    // leg factor.
    EXPECT_NEAR(glm::distance(knee, foot), 10, 1e-3f);
    EXPECT_GT(knee.x, foot.x);
  }
}

TEST_F(SkeletonTest, FaultyContentIsRefused) {
  // These cover unknown names, malformed values, references that form a circle, two keys at the
  // same time, and an event at 2 in an animation that ends at 1.
  for (const char* motion : {
           R"({"poses": {"stance": "tail 1"}})",
           R"({"poses": {"stance": "hip one"}})",
           R"({"poses": {"stance": "hip 1 2 3 4 5"}})",
           R"({"poses": {"stance": "lost"}})",
           R"({"poses": {"stance": "a", "a": "stance"}})",
           R"({"animations": {"a": "b", "b": "a"}})",
           R"({"animations": {"a": {"keys": [[0, "hip 1"], [0, "hip 1"]]}}})",
           R"({"animations": {"a": {"keys": [[0, "hip 1"], [1, "hip 1"]], "events": {"Hit": 2}}}})",
       }) {
    EXPECT_THROW(Compile(motion), ContentError) << motion;
  }
  for (const char* gear : {R"({"boot": ["dot main 1 0,0"]})", R"({"hat": ["blob main 1 0,0"]})",
                           R"({"hat": ["shape main 0,0 1,1"]})", R"({"hat": ["dot main 1 0,x"]})",
                           R"({"hat": ["dot main 1 0,0 | fan 3"]})", R"({"hat": ["sway 1"]})"}) {
    EXPECT_THROW(Gear::Read(Data::Parse(gear, "gear.json"), rig), ContentError) << gear;
  }
}

}  // namespace
}  // namespace ink
