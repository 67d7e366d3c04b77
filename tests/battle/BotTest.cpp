/*
 * Lets the bot play whole fights and watches each frame for fighters who leave the stage, stay too
 * long in one state or never finish. Play sets up the fight, steps the driver until the end or the
 * first failure, and returns the state at each second. One test uses it to run through the AI
 * levels, the other to compare the courses of fights under equal and different seeds.
 */
#include "core/config/ConfigDataManager.h"
#include "fight/ai/AIControl.h"
#include "support/BattleFixture.h"

namespace ink {
namespace {

constexpr float kLongestFight = 90;
/// No move lasts this long.
constexpr float kLongestState = 12;

/// The bot's fights, cut short by giving every fighter a part of its health.
class BotFight : public BattleFixture {
 protected:
  /// Plays to the knock-out, and answers the fight's state at every second.
  std::vector<Reply> Play(const std::string& fight, int aiLevel) {
    Do("bot on");
    Do("fight " + fight);
    Foe().GetNode().Get<AIControl>()->aiParam = ConfigDataManager::I().configAI[aiLevel];
    Battle().RebornCounter = InGameManager::sMaxReborn;
    // The limit covers the whole team on both sides, since a reserve with full health would draw
    // the fight out.
    for (BaseCharacter* side : {&Hero(), &Foe()}) {
      for (BaseCharInfo& member : side->baseCharInfos) member.hp = std::min(member.hp, 100);
    }
    WaitUntilFighting();

    std::vector<Reply> course;
    std::array<Watch, 2> watches;
    // A failed check ends the loop too, so a fight that never finishes stops at the time limit
    // instead of hanging the run.
    for (int frame = 0; !Battle().isEndBattle && !HasFailure(); ++frame) {
      EXPECT_LT(frame * Time::kStep, kLongestFight) << Do("state").dump();
      driver.Step();
      watches[0].Check(Hero());
      watches[1].Check(Foe());
      if (frame % 60 == 0) course.push_back(Do("state")["fight"]);
    }
    return course;
  }

 private:
  struct Watch {
    void Check(const BaseCharacter& fighter) {
      const MapBounds stage = Battle().Bounds();
      EXPECT_TRUE((Rect{{stage.left, stage.ground}, {stage.right, stage.sky}}.Contains(fighter.Position())));
      // The exchange stores the new state and yields the former one. If they are equal the time
      // grows by a step, otherwise it starts again at zero.
      seconds = std::exchange(state, fighter.stateID()) == fighter.stateID() ? seconds + Time::kStep : 0;
      EXPECT_LT(seconds, kLongestState) << "stuck in " << ToString(state);
    }

    StateID state = StateID::NullStateID;
    float seconds = 0;
  };
};

TEST_F(BotFight, EndsAtEveryAiLevel) {
  for (int level = 0; level <= ConfigAI::kHighestLevel; ++level) {
    SCOPED_TRACE(level);
    // Both sides field a pair that shifts with the level: level 3 gives "3,9 3,41".
    Play(fmt::format("VERSUS {},{} {},{}", level, level + 6, level, level + 38), level);
  }
}

TEST_F(BotFight, OneSeedGivesOneFight) {
  const auto playWith = [&](std::uint64_t seed) {
    driver.Quit();
    // The clock is fixed along with the seed, so two runs differ in nothing but the seed passed
    // in.
    driver.Options().engine = {.seed = seed, .now = "2026-01-05T10:00:00"};
    StartAtMenu();
    return Play("VERSUS 0,1,6 38,0,4", 20);
  };
  const std::vector<Reply> first = playWith(7);
  EXPECT_EQ(playWith(7), first);
  // Shows that the seed has an effect at all. Without it, the equality above would also hold for
  // fights that ignore the seed.
  EXPECT_NE(playWith(8), first);
}

}  // namespace
}  // namespace ink
