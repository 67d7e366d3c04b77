/*
 * Runs skill classes from a table of short XML definitions and checks when they hit, where they
 * put the caster and when they end the move. A test equips a row, casts it from given positions
 * and reads the hits back as a string through Taken, with the details in Bag. The main tests go
 * through the whole table, so a new row is also tried next to the walls and with an early stop.
 * The last tests cover single rules such as pauses, pushing, jolts and leftover units.
 */
#include "platform/scene/Scenes.h"
#include "skills/SkillFixture.h"
#include "skills/units/SkillUnit.h"

namespace ink {
namespace {

/// One class against an opponent 80 units away. Times are seconds from the skill's start.
struct Case {
  std::string name;
  std::string attributes;
  std::string nodes;
  // The expected record of Taken, in order of arrival. ZorvFalder's four hits read nnnE, and the
  // three units of UltraKelvor give three bracketed entries.
  std::string hits;
  // Left unchecked when nothing was hit. Like moveEnds it is allowed to be off by kSlack, three
  // frames at 60 a second.
  float firstHit;
  float moveEnds;
  /// How far the caster is from where the opponent stood, after the first frame; below 0, beyond it.
  float standsOff = 80;
};

// These fragments are joined into one tag, and the space at the end keeps neighbouring attributes
// apart. The later constants and the table build on the earlier ones, so their order in the file
// has to stay: strings here are initialised from top to bottom.
const std::string kTimed = R"(timeLeft="1" )";
const std::string kThree = R"(hitName="ZORV_END" hitNormalName="ZORV_NORMAL" hitCount="3" )";
const std::string kLate = kThree + R"(delayHit="0.3" )";
const std::string kCustom = R"(useHitTimerCustom="true" hitTimerCustom="0.4 0.1" )";
const std::string kVolley = R"(hitName="ZORV_END" timeStartAttack="0.5" timeNextAttack="0.1" )";
const std::string kOneTwo = R"(unit1="Grinder" unit2="Blade" delaySpawnUnit2="0.5" unit2Delay="0.2" )";

const std::string kBox = R"(<BoxCollider id="boxHit" boxSize="60 80"/>)";
const std::string kBoxAhead = R"(<BoxCollider id="boxHit" pos="80 0" boxSize="60 80"/>)";
const std::string kPoint = R"(<Node id="tfSkill"/>)" + kBox;
const std::string kFigure = R"(<Animator id="skeSkill"><clip name="Go" length="1"/></Animator>)";
const std::string kFourUnits = R"(<Repeat count="4"><Node id="tfUnit"/></Repeat>)";

// clang-format off
const std::vector<Case> kCases = {
    {"ZorvTolvar", kTimed, "", "nnnnnE", 0, 0.7f, 10},
    {"ZorvQuenrith", kTimed, "", "nnnnnE", 0.5f, 1.2f},
    {"ZorvMorvane", kTimed, "", "nnnnnE", 0, 0.7f},
    {"ZorvSarvik", kTimed, "", "nnnnnE", 0.5f, 1.2f},
    {"ZorvBardun", kTimed, "", "nnnnE", 0, 1.2f},
    {"ZorvSolvey", kTimed, "", "nnnnnE", 0.5f, 1.2f, 100},
    {"ZorvDovric", kTimed, "", "nnnnnE", 0.5f, 1.2f, 40},
    {"ZorvSennova", kTimed, "", "nnnnnE", 0, 0.7f, -50},
    {"ZorvArdwin", kTimed, "", "nnnnnE", 0.5f, 1.2f, 30},
    {"PhiTieuSarvik", kTimed, "", "nnn", 0.5f, 2, 40},
    {"UltimateQuenrith", R"(timeLeft="0.1")", "", "nn", 0.5f, 0.8f},
    {"UltimateBardun", kTimed, "", "nnnnnE", 0, 0.7f},
    {"UltimateSolvey", kTimed, "", "nnnnnE", 0, 0.7f},
    {"UltimateKeldor", kTimed, "", "nnnnnE", 0.5f, 1.2f},
    {"UltimateStavro", kTimed + R"(hitFx="Flare")", "", "nnnnnE", 0.5f, 1.2f, 100},
    {"UltimateArdwin", kTimed, "", "nnnnnE", 0.5f, 1.2f},
    {"RennickUltimate", kTimed + R"(fxTuTemplate="Flare")", "", "nnnnnE", 1, 1.7f, 280},
    {"ZorvBrisko", "", "", "(46)", 0, 0, 10},
    {"UltimateNevik", R"(hitTimer="0.6")", "", "nnnnnE", 0, 2.5f},
    {"UltimateNevik", R"(isOneHit="true")", "", "E", 0, 0},
    {"UltimateNevik", R"(useHitTimerCustom="true" hitTimerCustom="0.2 0.4")", "", "nnnnnE", 0, 1.68f},

    {"ZorvDrusk", kThree + kCustom + R"(isFlash="true" flashDelta="50")", kPoint, "nnE", 0.42f, 0.65f, 50},
    {"ZorvCressa", kLate + R"(anim2="Cast_Sky" isWaitEndSkill="true" timeEnd="1.5")", kPoint, "nnE", 0.3f, 1.5f},
    {"ZorvPellow", kLate, R"(<Node id="tfSkill" pos="120 0"/>)" + kBox, "nnE", 0.3f, 0.65f, 120},
    {"ZorvDrusk2", R"(flashDelta="30")", kBox, "nnnnE", 0, 0.68f, 30},
    {"ZorvDunmere", kLate + R"(hitTimer="0.5" isWaitEndSkill="true")", kBox, "nnEE", 0.3f, 2},
    {"ZorvCorlan", kLate, "", "nnE", 0.3f, 0.65f},
    {"ZorvThornel", kLate + R"(isWaitEndSkill="true")", R"(<Node id="tfSkill" pos="80 0"/>)" + kBox, "nnE", 0.3f, 2},
    {"ZorvWendril", kLate + R"(animSkill="Go")", kFigure + kBoxAhead, "nnE", 0.3f, 0.65f},
    {"ZorvAmbril", kLate + R"(animSkill="Go" hitTimer="0.5")", kFigure + kBoxAhead, "nnEE", 0.3f, 2},
    {"UltraLusk", kLate + kCustom + R"(animSkill="Go")", kFigure + kBox, "nnE", 0.3f, 0.55f},
    {"UltraHalvek", kThree + R"(animSkill="Go")", kFigure + kBoxAhead, "nnE", 0, 0.35f},
    {"UltraPirrow", kLate + R"(hitTimer="0.5")", kBoxAhead, "nnEE", 0.3f, 2},
    {"ZorvFalder", R"(hitName="ZORV_END" hitNormalName="ZORV_NORMAL" totalHit="4" hitTimer="0.2"
                      timeStartAttack="0.3" anim="Go" sizeBoxAttack="20 20")",
     R"(<Node id="tfUnit"><Animator id="skeUnit"><clip name="Go" length="1"/></Animator></Node>)", "nnnE", 0.3f, 0.9f},
    {"SkillLighNight", R"(hitCount="4" height="20")",
     R"(<Node id="startPoint"/><Node id="endPoint" pos="200 0"/>
        <Lightning id="lightningBoltPath" from="startPoint" to="endPoint"/>)", "nnnnE", 0, 0.53f},
    {"UltraYelvan", kLate, kFourUnits + R"(<BoxCollider id="boxHit" boxSize="1000 400"/>)", "nnnE", 0.3f, 0.67f},
    {"UltraMarrick", R"(height="90" delay="0.3")", "", "(4)(4)(4)(4)(4)(3)", 0.3f, 1},

    {"ZorvTolvar2", kTimed + R"(size="30 30")", "", "nnnnnE", 0.12f, 0.8f},
    {"UltimateTolvar", kTimed + R"(height="20" moveSpeed="900")", "", "nnnnnE", 0, 0.7f},
    {"UltimateBrisko", kTimed + R"(height="15")", R"(<Node id="objHit"/>)", "nnnnnE", 0.12f, 0.8f},
    {"UltraOstrel", kThree + R"(speed="450" slowWhenHit="true" slowSpeed="10")",
     R"(<Node id="tfHit">)" + kBox + "</Node>", "nnnE", 0.3f, 0.66f},
    {"UltraUlmer", R"(height="30" speed="400" space="200")", "", "(46)", 0.06f, 0.7f, 67},
    {"UltraVarrow", kTimed + R"(height="30" speed="200")", "", "nnnnnE", 0.2f, 0.88f},
    {"UltraDrusk2", R"(flashDelta="30" speed="200")", kBox, "nnnnE", 0, 0.68f, 30},
    {"UltraVelk", kThree + R"(speed="300" delayFxMove="0.2")", kPoint + R"(<Node id="objFxMove"/>)", "nnE", 0.4f, 0.73f},

    {"UltraVyx", kVolley + R"(unit="Dart")", kFourUnits, "nnnn", 0.6f, 2},
    {"ZorvTevrin", kVolley + R"(unit="Dart")", R"(<Node id="tfUnit" pos="-60 0"/>)", "(46)", 0.7f, 2},
    {"UltraKelvor", kVolley + R"(unit="Drop" unitCount="3")", "", "(14)(14)(14)", 0.92f, 2},
    {"UltraLarkow", kOneTwo + R"(unit2Pos="80 105" fxEnd="Flare")", "", "(3)(3)(3)E", 0, 0.81f},
    {"UltraRuvane", kOneTwo, "", "(3)(3)(3)E", 0, 0.79f},
};
// clang-format on

constexpr float kSlack = 0.05f;

class SkillClasses : public SkillFixture {
 protected:
  void Equip(const Case& row) {
    // The class name is used for both the opening and the closing tag, so a row needs no more than
    // its attributes and inner nodes.
    SkillFixture::Equip(fmt::format("<{0} {1}>{2}</{0}>", row.name, row.attributes, row.nodes));
  }

  // Takes the first row of that name, which matters for UltimateNevik with its three rows. The
  // name must be in the table, because the result is used without a check.
  void Equip(std::string_view name) { Equip(*std::ranges::find(kCases, name, &Case::name)); }

  void PlayOut() {
    ASSERT_TRUE(WaitFor([&] { return !IsCasting(); }));
  }

  void ExpectNothingLeft() {
    // Units may outlive the move, so they get 3.1 seconds to finish before the pool has to be
    // empty.
    Wait(3.1f);
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(Scenes::Find<SkillUnit>(), nullptr);
  }
};

// The second cast reuses the pooled instance of the first.
TEST_F(SkillClasses, DealTheirHitsOnTimeAndEndTheirMoveFacingEitherWay) {
  for (const Case& row : kCases) {
    Equip(row);
    for (const float side : {1.0f, -1.0f}) {
      SCOPED_TRACE(fmt::format("{} facing {}", row.name, side));
      Cast(0, 80 * side);
      // Multiplying by side mirrors the left-hand run onto the right. For ZorvTolvar a caster at
      // 70, or at -70 on the left, gives 10; for ZorvSennova 130 gives -50, beyond the opponent.
      EXPECT_NEAR(80 - player->Position().x * side, row.standsOff, 4);
      PlayOut();
      // Read as soon as the move has ended, before ExpectNothingLeft lets more time pass.
      EXPECT_NEAR(Since(Time::Frame()), row.moveEnds, kSlack);
      EXPECT_EQ(Taken(), row.hits);
      if (!Bag().taken.empty()) EXPECT_NEAR(Since(Bag().taken.front().frame), row.firstHit, kSlack);
      ExpectNothingLeft();
    }
  }
}

TEST_F(SkillClasses, HitAndKeepBothFightersOnTheStageNextToAWall) {
  for (const Case& row : kCases) {
    Equip(row);
    // Each pair holds the caster's place and then the opponent's: first the opponent is near the
    // right wall, then the caster is near the left one.
    for (const Vec2 places : {Vec2(400, 480), Vec2(-480, -400)}) {
      SCOPED_TRACE(fmt::format("{} from {}", row.name, places.x));
      Cast(places.x, places.y);
      PlayOut();
      // A rush does not set off when it is spawned within the margin.
      if (row.name != "UltraVarrow" || places.x > 0) EXPECT_NE(Taken(), "");
      EXPECT_LE(std::abs(player->Position().x), 485);
      EXPECT_LE(std::abs(npc->Position().x), 485);
      Wait(1);
    }
  }
}

TEST_F(SkillClasses, StopCleanlyWhenTheirFirstHitEndsTheMove) {
  Begin();
  // Ends the move from inside the hit itself, the moment at which a skill is most likely to be
  // still busy with its own series.
  Bag().onHit = [&] { player->ChangeState(*player->idleState); };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.name);
    Equip(row);
    Cast(0, 80);
    PlayOut();
    const float stoppedAt = player->Position().x;
    ExpectNothingLeft();
    // An exact comparison: once the move is broken off, a dash or rush must not shift the caster
    // by even a fraction.
    EXPECT_EQ(player->Position().x, stoppedAt);
    // Units that have set off fly on.
    if (row.attributes.find("unit") == std::string::npos) EXPECT_EQ(Bag().taken.size(), 1u);
  }
}

TEST_F(SkillClasses, StandStillInAPause) {
  Equip("ZorvMorvane");
  Cast(0, 80);
  // The pause begins between the fifth hit and the closing E, so a timer that ignored the time
  // scale would add a hit during the ten steps.
  ASSERT_TRUE(WaitFor([&] { return Taken() == "nnnnn"; }));
  Time::SetScale(0);
  Step(10);
  EXPECT_EQ(Taken(), "nnnnn");
}

TEST_F(SkillClasses, CarryTheOpponentUpToTheMarginOrAlongWithTheRush) {
  Equip("UltimateTolvar");
  Cast(0, 80);
  Wait(0.6f);
  EXPECT_NEAR(npc->Position().y, 285, 5);
  Wait(2);

  // Same rush with a lift of its own. The opponent is then carried at about 60 instead of being
  // taken up to about 285.
  SkillFixture::Equip("<UltimateTolvar " + kTimed + R"(height="20" moveSpeed="900" lift="65"/>)");
  Cast(0, 80);
  Wait(0.6f);
  EXPECT_NEAR(npc->Position().y, 60, 5);
  Wait(2);

  Equip("UltraDrusk2");
  Cast(0, 80);
  Wait(0.5f);
  // In half a second at speed 200 the pair moves 100 units: the opponent from 80 to 180, the
  // caster from 50 to 150. The gap of 30 given by flashDelta stays.
  EXPECT_NEAR(npc->Position().x, 180, 5);
  EXPECT_NEAR(player->Position().x, 150, 5);
}

TEST_F(SkillClasses, RemoveKiBlastsUnlessTheyAreOfTheFewThatDoNot) {
  // Switching itself off is all it does when destroyed, so the node's active flag later tells
  // whether the skill removed it.
  struct Blast : BaseSkill {
    void GetDestroy() override { SetActive(false); }
  };
  for (const auto& [name, isRemoved] :
       {std::pair{"ZorvCorlan", true}, {"ZorvFalder", true}, {"UltraVyx", true}, {"UltimateBrisko", false}}) {
    Node& blast = Build(R"(<CircleCollider radius="8" pos="30 5" layer="10" tag="KI_BLAST"/>)");
    blast.Add<Blast>();
    Equip(name);
    Cast(0, 80);
    PlayOut();
    EXPECT_EQ(blast.ActiveSelf(), !isRemoved) << name;
  }
}

// A jolt moves by whole units, -30 to 29 on each axis, and never to within 40 of the stage's edges.
TEST_F(SkillClasses, AJoltIsSmallWholeAndKeepsClearOfTheEdges) {
  Begin();
  const Vec2 centre{0, 150};
  Vec2 least{0};
  Vec2 most{0};
  // There are 60 possible values on an axis, so 2000 draws make it practically certain that both
  // extremes turn up, provided that they are about equally likely.
  for (int draw = 0; draw < 2000; ++draw) {
    npc->SetPosition(centre);
    BaseSkill::Jolt(*npc);
    const Vec2 moved = npc->Position() - centre;
    ASSERT_EQ(moved, glm::round(moved));
    least = glm::min(least, moved);
    most = glm::max(most, moved);
  }
  EXPECT_EQ(least, Vec2(-30));
  EXPECT_EQ(most, Vec2(29));

  const MapBounds map = arena.Bounds();
  for (int draw = 0; draw < 20; ++draw) {
    // Ten units from the edge, even the largest jolt of 29 reaches just 39. The limit of 40
    // therefore decides in each draw, on both axes, and the result is exact in spite of the
    // chance.
    npc->SetPosition({map.left + 10, map.ground});
    BaseSkill::Jolt(*npc);
    EXPECT_EQ(npc->Position(), Vec2(map.left + 40, map.ground + 40));
  }
}

// Their units share out the damage, so a volley without any is refused as it is read.
TEST_F(SkillClasses, RefuseAVolleyWithoutUnits) {
  for (const std::string xml :
       {R"(<UltraVyx hitName="ZORV_END" unit="Dart"/>)", R"(<ZorvTevrin hitName="ZORV_END" unit="Dart"/>)",
        R"(<UltraKelvor hitName="ZORV_END" unit="Drop" unitCount="0"/>)"}) {
    // The first two lack tfUnit nodes and the third asks for zero units. Build must throw, before
    // there is a fight or a cast.
    EXPECT_THROW(Build(xml), ContentError) << xml;
  }
}

TEST_F(SkillClasses, AUnitLeftOverFromOneMoveDoesNotEndTheNext) {
  Equip("UltraRuvane");
  Cast(0, 80);
  // The second unit appears at 0.5 s, so it is already out when the move is broken off at 0.6 s.
  Wait(0.6f);
  player->ChangeState(*player->idleState);
  Cast(0, 80);
  // Too early for the new cast's own second unit, due at 0.5 s. The E seen now comes from the
  // leftover one, and the new move must still be running.
  Wait(0.4f);
  EXPECT_NE(Taken().find('E'), std::string::npos);
  EXPECT_TRUE(IsCasting());
}

}  // namespace
}  // namespace ink
