/*
 * Fires beams, balls, blasts and series from templates written in place, and times their hits by
 * watching health frame by frame. A test calls Face to place two fighters with plenty of health,
 * Fire or Cast to start the skill, and HitFrames or Wait to let time run. Spawned shots come from
 * the pool, so its count also tells whether they were given back.
 */
#include <fmt/core.h>

#include "fight/body/FighterEffectSpam.h"
#include "platform/physics/Collider.h"
#include "skills/beams/StretchingBeam.h"
#include "support/FightFixture.h"

namespace ink {
namespace {

constexpr int kSturdyHp = 100000;
constexpr int kKairo = 0;
constexpr int kSunda = 1;
constexpr const char* kBeamParts = R"(<Add component="BoxCollider" boxSize="1 20"/>
    <Node id="startPoint"/><Node id="endPoint" pos="100 0"/><Node id="tfFx"/>)";
constexpr const char* kBlast =
    R"(<KiBlast layer="10" tag="KI_BLAST"><Add component="CircleCollider" radius="5"/></KiBlast>)";

class Shots : public FightFixture {
 protected:
  /// The computer fighter has Kairo's beam.
  void Face(float distance, int hero = kKairo) {
    // Begin comes first, since it sets up the fighters whose health is raised next. Taking the
    // opponent of either side reaches both fighters. Maximum and current health are raised
    // together, so that a long series of hits ends no fight.
    Begin(distance, {hero});
    for (BaseCharacter* fighter : {player->_oppenent.Get(), npc->_oppenent.Get()}) {
      fighter->baseCharInfos.front().maxHP = fighter->baseCharInfos.front().hp = kSturdyHp;
    }
  }

  Node& Fire(BaseCharacter& owner, const std::string& xml, Vec2 offset = {20, 0}) {
    // The counter gives each template a name of its own, shot1, shot2 and so on, so one test can
    // define several shots.
    const Template& source = Define(fmt::format("shot{}", ++defined_), xml);
    // Position and direction both come from the owner, which lets the same XML and offset serve a
    // fighter facing left. StartSkill follows by hand because spawning is a separate step.
    Node& node =
        *owner.effectSpam->SpawnTemplate(&source, owner.CalculatorSpawnPosition(offset), owner.Right());
    node.Get<BaseSkill>()->StartSkill(owner);
    return node;
  }

  /// The frames in which the computer's fighter is hurt.
  std::vector<int> HitFrames(float seconds) {
    // Frames are numbered from 0, the first step after the call. Health is compared around each
    // step, so two hits in one frame are listed once. At 60 steps a second, 1.5 seconds cover
    // frames 0 to 89.
    std::vector<int> frames;
    for (int frame = 0; frame < RoundToInt(seconds / Time::kStep); ++frame) {
      const int hp = npc->HP();
      Step();
      if (npc->HP() < hp) frames.push_back(frame);
    }
    return frames;
  }

  void Cast(BaseCharacter& fighter, BasicState& move) {
    // KI is filled first, so that an empty bar cannot be what decides whether the move works.
    fighter.SetKI(fighter.MaxKI());
    fighter.ChangeState(move);
  }

 private:
  int defined_ = 0;
};

TEST_F(Shots, StretchingBeamsHitOnTheirTimetablesEitherWay) {
  const struct {
    const char* beam;
    const char* attributes;
    // A gap runs to the first frame that reaches its time: 0.16 s is 9.6 frames and becomes 10.
    // With gaps of 0, 0.04 and 0.21 s the hits fall on 0, 3 and 16, and the last gap repeats for
    // 29.
    std::vector<int> frames;
  } cases[] = {
      {"Zorvane", R"(hitTimer="0.16")", {0, 10, 20, 30, 40}},
      {"Zorvane", R"(isOneHit="true" isFlipScaleX="true")", {0}},
      {"Zorvane", R"(hitCount="4" useHitTimerCustom="true" hitTimerCustom="0 0.04 0.21")", {0, 3, 16, 29}},
      {"UltraTevrin", R"(hitTimer="0.16")", {0, 10, 20, 30, 40}},
      {"UltraTevrin",
       R"(hitCount="2" hitTimer="0.21" useHitTimerCustom="true" hitTimerCustom="0.04")",
       {0, 3, 16}},
      {"UltraTevrin", R"(isOneHit="true")", {0}},
  };
  for (const auto& [beam, attributes, frames] : cases) {
    // The negative distance puts the opponent on the left; the timetable has to stay the same.
    for (const float distance : {80.0f, -80.0f}) {
      Face(distance);
      Fire(*player, fmt::format(R"(<{0} layer="10" height="20" moveSpeed="50" {1}>{2}</{0}>)", beam,
                                attributes, kBeamParts));
      EXPECT_EQ(HitFrames(1.5f), frames) << beam << ' ' << attributes << " at " << distance;
    }
  }
}

// The ray stands up for `delay`, then tips towards the opponent, whose body it meets 58 degrees on; the ball
// swells for `delay`, then flies. Each deals one hit, and no more.
TEST_F(Shots, TheRayTheBallAndTheBlastHitOnceOnTheirTimetablesEitherWay) {
  const struct {
    const char* xml;
    // The ray's sum is 0.3 s of standing plus 58 / 180 s of turning, about 0.622 s, which rounds
    // to frame 37. The ball waits 0.5 s, 30 frames, and then flies for 5.
    int frame;
  } cases[] = {
      {R"(<UltraBeamOlbrix layer="10" height="150" moveSpeed="180" delay="0.3" delayScale="0.1">
            <Node id="tfStart"/><Node id="tfEnd"/></UltraBeamOlbrix>)",
       RoundToInt((0.3f + 58 / 180.0f) * 60)},
      {R"(<UltraBromm layer="10" height="15" moveSpeed="300" delay="0.5"/>)", 30 + 5},
      {kBlast, 5},
  };
  for (const auto& [xml, frame] : cases) {
    for (const float distance : {80.0f, -80.0f}) {
      Face(distance);
      Fire(*player, xml);
      const std::vector<int> frames = HitFrames(1.5f);
      ASSERT_EQ(frames.size(), 1u) << xml << " at " << distance;
      EXPECT_EQ(frames[0], frame) << xml << " at " << distance;
    }
  }
}

TEST_F(Shots, ABeamThatIsPushedShrinksAndStartsAfreshFromThePool) {
  Face(400);
  Node& node = Fire(
      *player, fmt::format(R"(<Zorvane layer="10" height="20" moveSpeed="10">{}</Zorvane>)", kBeamParts));
  auto& beam = *node.Get<StretchingBeam>();
  EXPECT_TRUE(beam.CanHitOppenent());
  // Growth fits three times the summed speeds: (10 + 10 - 120) x 3 / 60 takes 5 off the length of
  // 100. In the next frame the opponent's push is gone but the owner's still counts, so (10 + 10)
  // x 3 / 60 adds 1.
  beam.OwnerPushSpeed(10);
  beam.OppenentPushSpeed(120);
  Step();
  EXPECT_NEAR(beam.Length(), 95, 0.01f);
  Step();
  EXPECT_NEAR(beam.Length(), 96, 0.01f) << "a push counts for one frame";

  // The node is sent back and woken by hand, so the same instance starts again. Its length must
  // return to 100 instead of going on from 96.
  pool->Despawn(&node);
  node.SetActive(true);
  beam.StartSkill(*player);
  EXPECT_NEAR(beam.Length(), 100, 0.01f);
}

TEST_F(Shots, AStruggleIsWonByTappingAndLostWithout) {
  for (const bool taps : {true, false}) {
    for (const float distance : {260.0f, -260.0f}) {
      Face(distance, kSunda);
      Cast(*player, *player->ultraMoveState);
      // The player's beam gets a short lead before the computer answers; the push display then has
      // to appear within a second.
      Wait(0.1f);
      Cast(*npc, *npc->ultimateMoveState);
      ASSERT_TRUE(WaitFor([&] { return arena.isPushShown; }, 1));
      // At most 20 beats of 0.2 s, so the struggle may last 4 seconds. Both runs are alike except
      // for the taps, which alone decide who is hurt.
      for (int beat = 0; beat < 20 && player->isStrongSkill; ++beat) {
        Wait(0.2f);
        if (taps) Press(&FightInput::screenTab);
      }
      EXPECT_FALSE(player->isStrongSkill || arena.isPushShown);
      EXPECT_EQ(npc->HP() < kSturdyHp, taps);
      EXPECT_EQ(player->HP() < kSturdyHp, !taps);
    }
  }
}

TEST_F(Shots, TwoBeamsPassThroughEachOtherAndATipStoppedByItsFirstHitLeavesTheBoxGrowing) {
  Face(80);
  constexpr const char* kLongBeam =
      R"(<Zorvane layer="10" tag="KI_BEAM" height="20" moveSpeed="50" hitCount="20" {}>{}</Zorvane>)";
  Node& stopped = Fire(*player, fmt::format(kLongBeam, R"(hitStopMove="true")", kBeamParts));
  Node& growing = Fire(*npc, fmt::format(kLongBeam, "", kBeamParts));
  const float tip = stopped.Find("endPoint")->WorldPosition().x;
  Wait(0.5f);
  EXPECT_LT(npc->HP(), kSturdyHp);
  EXPECT_LT(player->HP(), kSturdyHp);
  EXPECT_FALSE(arena.isPushShown);
  // Half a second at moveSpeed 50 adds 75 to the starting length of 100, for the stopped beam as
  // well. hitStopMove holds its visible tip, not its length or its box.
  for (const Node* beam : {&stopped, &growing}) EXPECT_NEAR(beam->Get<StretchingBeam>()->Length(), 175, 1);
  EXPECT_NEAR(stopped.Find("endPoint")->WorldPosition().x, tip, 1.5f);
  EXPECT_NEAR(stopped.Get<BoxCollider>()->size.x, 175, 1);
  EXPECT_LT(growing.Find("endPoint")->WorldPosition().x, -80);
}

TEST_F(Shots, ABallThatMeetsABeamFarFromItsOwnerFliesOnThrough) {
  Face(300);
  Node& beam = Fire(
      *npc,
      fmt::format(R"(<Zorvane layer="10" tag="KI_BEAM" height="20" moveSpeed="0">{}</Zorvane>)", kBeamParts));
  Fire(*player, R"(<UltraBromm layer="10" height="15" moveSpeed="300" delay="0.5"/>)");
  const std::vector<int> frames = HitFrames(2);
  ASSERT_EQ(frames.size(), 1u);
  // The flight is 220 units longer than at distance 80, or 44 frames at 5 units each: 5 + 44 = 49,
  // within the one frame allowed around 50.
  EXPECT_NEAR(frames[0], 30 + 50, 1);
  EXPECT_NEAR(beam.Get<StretchingBeam>()->Length(), 100, 0.01f);
}

TEST_F(Shots, ABallThatMeetsABeamAtItsOwnerPushesItBack) {
  Face(300);
  Node& beam = Fire(
      *npc,
      fmt::format(R"(<Zorvane layer="10" tag="KI_BEAM" height="20" moveSpeed="0">{}</Zorvane>)", kBeamParts));
  // The offset starts the ball 260 units ahead, 40 short of the opponent, where it meets the beam
  // close to its root and drives its length from 100 down to about 70.
  Fire(*player, R"(<UltraBromm layer="10" height="40" moveSpeed="20"/>)", {260, 0});
  EXPECT_TRUE(HitFrames(0.5f).empty()) << "the beam shields its owner";
  EXPECT_NEAR(beam.Get<StretchingBeam>()->Length(), 70, 2);
}

TEST_F(Shots, TheSpriteBeamGrowsThroughABodyWithoutHitting) {
  Face(80);
  Node& beam =
      Fire(*player, R"(<FingerBeam layer="10" moveSpeed="100"><Add component="BoxCollider" boxSize="1 9"/>
      <Repeat each="startPoint midPoint endPoint"><SpriteRenderer id="$item" sprite="fx/beam" size="10 9"/></Repeat>
    </FingerBeam>)");
  EXPECT_TRUE(HitFrames(1).empty());
  EXPECT_NEAR(beam.Find("endPoint")->WorldPosition().x, 150, 0.01f);
  EXPECT_NEAR(beam.Find("midPoint")->Size().x, 110, 0.01f);
  // The box spans the whole beam: 110 for the middle piece and 10 for each of the two ends.
  EXPECT_NEAR(beam.Get<BoxCollider>()->size.x, 130, 0.01f);
}

TEST_F(Shots, BlastsCancelTheOpponentsAndBurstOnABeamButPassTheirOwn) {
  Face(200);
  Fire(*player, kBlast);
  Fire(*npc, kBlast);
  EXPECT_TRUE(HitFrames(1).empty());
  EXPECT_EQ(player->HP(), kSturdyHp);
  EXPECT_EQ(pool->SpawnedCount(), 0);

  Fire(*player, kBlast);
  // Starts 8 units behind the first blast. Both belong to the player, so they must not cancel each
  // other and two separate frames show a hit.
  Fire(*player, kBlast, {12, 0});
  EXPECT_EQ(HitFrames(1).size(), 2u);

  Face(200);
  Build(R"(<BoxCollider layer="10" tag="KI_BEAM" pos="100 0" boxSize="20 20"/>)");
  Fire(*player, kBlast);
  EXPECT_TRUE(HitFrames(1.5f).empty());
  EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(Shots, ASeriesOutlivesItsBlastAndClearsItsEffect) {
  Define("storm", "<Node/>");
  // hits counts blows, not frames. Eleven blows show up in ten frames because two of them land
  // together.
  for (const auto& [blast, hits] : {std::pair{"ZorvKeldor", 11u}, {"UltimateMorvane", 21u}}) {
    Face(100);
    const Node& shot = Fire(*player, fmt::format(R"(<{} layer="10" hitFx="storm"/>)", blast));
    // The impact and the first of the series share a frame.
    EXPECT_EQ(HitFrames(3).size() + 1, hits);
    EXPECT_FALSE(shot.IsActive());
    EXPECT_TRUE(WaitFor([&] { return pool->SpawnedCount() == 0; }));
  }
}

TEST_F(Shots, TheBarrageFiresFromAfarAndTakesBackWhatMisses) {
  // Without speed or collider the shots stay where they appear, which lets their places and
  // directions be checked later.
  Define("harmless", R"(<KiBlast layer="10" moveSpeed="0"/>)");
  Face(100);
  Node& barrage = Fire(*player, R"(<ZorvRennick layer="10" timeLeft="3" kiBlast="harmless"/>)");
  Wait(0.95f);
  EXPECT_EQ(pool->SpawnedCount(), 1);
  Wait(2);
  // The barrage itself is one of the eleven, so ten shots have been fired.
  EXPECT_EQ(pool->SpawnedCount(), 11);
  for (const auto& shot : pool->GetNode().Children()) {
    if (!shot->IsActive() || shot.get() == &barrage) continue;
    const Vec2 way = npc->Position() - shot->WorldPosition();
    // The smaller of the two distances is tested, so a shot has to be at least 100 away both
    // across and up.
    EXPECT_GE(std::min(std::abs(way.x), std::abs(way.y)), 100);
    EXPECT_GT(glm::dot(shot->Right(), Normalized(way)), 0.999f);
  }
  EXPECT_TRUE(WaitFor([&] { return pool->SpawnedCount() == 1; }));
}

}  // namespace
}  // namespace ink
