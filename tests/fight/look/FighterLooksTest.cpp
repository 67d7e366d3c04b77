/*
 * Holds the looks of all heroes and computer fighters to rules that their data files could break
 * unnoticed, and tries the components that show them. ForEachLook walks both kinds, and Extension
 * poses a skeleton at a given time to measure its reach. The faulty-look test writes broken files
 * and reads the error, while the last two build nodes from XML and let them run.
 */
#include "fight/look/FighterLooks.h"

#include <set>

#include "fight/look/FighterFigure.h"
#include "platform/skeleton/Figure.h"
#include "support/EngineFixture.h"

namespace ink {
namespace {

class FighterLooksTest : public EngineFixture {
 protected:
  static void ForEachLook(const std::function<void(const SkeletonData&)>& visit) {
    for (const FighterKind kind : {FighterKind::Hero, FighterKind::Computer}) {
      // Counts down from the last id to 0, as the decrement happens before the body runs; a count
      // of 0 visits nothing.
      for (int id = FighterLooks::Count(kind); id-- > 0;) visit(*FighterLooks::Get(kind, id));
    }
  }

  /// How far forward the furthest fist, foot or weapon tip is.
  static float Extension(const SkeletonData& look, const Animation& animation, float time) {
    Pose pose = look.animations.SetupPose();
    animation.Sample(time, false, pose);
    BoneFrames frames;
    look.rig->Solve(pose, look.build, frames);
    // The first trail bone is measured at the tip of the first skin's weapon, the others at their
    // own origin. Dividing by the build's size lets small and large fighters share one threshold.
    float furthest = frames[look.rig->Trails()[0]].Apply({0, look.skins[0].reach}).x;
    for (const int bone : look.rig->Trails()) furthest = std::max(furthest, frames[bone].origin.x);
    return furthest / look.build.size;
  }
};

TEST_F(FighterLooksTest, EveryFightersBlowIsOutWhenItHits) {
  ForEachLook([](const SkeletonData& look) {
    for (const char* name : {"Atk_Combo_0", "Atk_Combo_1", "Atk_Combo_2", "Atk_Combo_3", "Atk_Combo_4",
                             "Atk_Combo_5", "Atk_Combo_7", "Atk_Strong_1"}) {
      const Animation* blow = look.animations.Find(name);
      // A failed assertion leaves just this lambda, so the look's remaining blows are skipped but
      // the other looks are still checked. It also guards the access to events[0] below.
      ASSERT_TRUE(blow && blow->events.size() == 1 && blow->events[0].name == "Hit") << look.name << name;
      EXPECT_GT(Extension(look, *blow, blow->events[0].time), 16) << look.name << ' ' << name;
    }
  });
}

TEST_F(FighterLooksTest, EveryRankUpShowsAndNoTwoHeroesAreDressedAlike) {
  std::set<std::set<const Shape*>> outfits;
  for (int id = FighterLooks::Count(FighterKind::Hero); id-- > 0;) {
    for (const Skin& skin : FighterLooks::Get(FighterKind::Hero, id)->skins) {
      // Outfits are compared by which shape objects they use, whatever their order or number. Two
      // skins with the same shapes count as alike, be it within one hero or between two.
      std::set<const Shape*> shapes;
      for (const Attachment& attachment : skin.attachments) shapes.insert(attachment.shape.get());
      EXPECT_TRUE(outfits.insert(shapes).second) << "hero " << id << ", skin " << skin.name;
    }
  }
  // Guards against passing with nothing compared, as would happen if no hero were found.
  EXPECT_FALSE(outfits.empty());
}

TEST_F(FighterLooksTest, AFaultyLookNamesTheFileAndTheFault) {
  // The misspellings are deliberate: the second string of each pair is the word that the message
  // must quote, so correcting one would leave no fault to report.
  const std::pair<std::string, std::string> cases[] = {
      {R"("skins": ["crwon"])", "crwon"},           {R"("skins": ["crown:mauve"])", "mauve"},
      {R"("skins": ["-crown"])", "crown"},          {R"("styles": "karate")", "karate"},
      {R"("stance": "slouch")", "slouch"},          {R"("casts": ["Cast_Beam", "Cast_Pie"])", "Cast_Pie"},
      {R"("colors": {"mian": "#ffffff"})", "mian"}, {R"("hieght": 2)", "hieght"},
  };
  for (const auto& [member, fault] : cases) {
    Assets::Override(FighterLooks::PathOf(FighterKind::Hero, 900) + ".json",
                     R"({"like": "Players/0", )" + member + "}");
    try {
      FighterLooks::Get(FighterKind::Hero, 900);
      ADD_FAILURE() << member;
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.find("900.json") != message.npos && message.find(fault) != message.npos) << message;
    }
  }
}

TEST_F(FighterLooksTest, AMenuFigurePerformsAndReturnsToItsIdleWhileTheGameIsPaused) {
  auto& figure = *Build(R"(<FighterFigure hero="1" skin="3" animation="idle_2_1"/>)").Get<FighterFigure>();
  EXPECT_EQ(figure.SkinName(), "3");
  // Stops game time; the figure has to go on playing regardless, or it would never get back to its
  // idle.
  Time::SetScale(0);
  figure.Perform("idle_Show");
  Wait(figure.State().Duration("idle_Show") + 0.1f);
  EXPECT_EQ(figure.State().Current(), "idle_2_1");
}

TEST_F(FighterLooksTest, AMirroredSkeletonKeepsItsOwnSpeedAndReportsBonesInTheWorld) {
  Node& node = Build(R"(<SkeletonAnimation pos="100 0" scale="-1 1" speed="0.25"/>)");
  auto& skeleton = *node.Get<SkeletonAnimation>();
  skeleton.SetData(FighterLooks::Get(FighterKind::Hero, 0));
  skeleton.State().SetAnimation(0, "Atk_Combo_0", false);
  Wait(0.4f);
  // 0.4 s at a speed of 0.25 advances the track by 0.1 s.
  EXPECT_NEAR(skeleton.State().TrackTime(), 0.1f, 0.01f);
  // The node stands at x = 100 and is mirrored, so a hand stretched forward lies to its left.
  EXPECT_LT(skeleton.BoneWorldPosition("handF").x, 80);
}

}  // namespace
}  // namespace ink
