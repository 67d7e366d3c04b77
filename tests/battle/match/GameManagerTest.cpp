/*
 * Tests the rules that a match applies outside the fight itself: team slots, rewards, opponents,
 * AI levels, crits, bonuses, power and review requests. The tests write progress straight into the
 * save and the preferences, set a mode, and read the answers of the shared match object. That
 * object carries its state from step to step, so the order within a test matters. Restart is used
 * where a value has to be restored from storage.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/match/SceneIndex.h"
#include "platform/system/Prefs.h"
#include "services/local/LocalReview.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;

class GameManagerTest : public CoreFixture {
 protected:
  // Splits a running level number into the map, which is the quotient, and the level within the
  // map, which is the remainder.
  static void Reach(int totalLevel) {
    Saved().MapCurrent = totalLevel / GameConfig::LEVELS_PER_MAP;
    Saved().LevelCurrent = totalLevel % GameConfig::LEVELS_PER_MAP;
  }

  // Writes the stored level directly, past whatever a purchase or training would do.
  static void SetLevel(int hero, int level) {
    Prefs::SetInt(ConfigDataManager::Hero(hero).saveKey + "level", level);
  }

  // Stands as the owner of a subscription, and as a member it lives until the test is over.
  Object listener;
};

TEST_F(GameManagerTest, StartUpRestoresTheTeam) {
  Match().playerCache = 5;
  Match().player = 9;
  Match().player2 = 400;
  Match().player3 = 6;
  Restart();
  // The parked hero 5 takes the first slot back from 9, and the cache is emptied. There is no hero
  // 400, so that slot is cleared, while 6 is kept.
  EXPECT_THAT((std::array<int, 4>{Match().player, Match().player2, Match().player3, Match().playerCache}),
              ElementsAre(5, -1, 6, -1));
}

TEST_F(GameManagerTest, TheNextScreenGetsItsParametersOnce) {
  std::vector<std::pair<ViewIndex, bool>> opened;
  Match().OnMenusLoaded.Subscribe(&listener, [&](ViewIndex view, const ViewParamsPtr& params) {
    opened.emplace_back(view, params != nullptr);
  });
  Match().ClearToMenu(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(true));
  // Loading the battle opens nothing and must not use up the parameters. The first return to the
  // menus receives them, and the second gets the same view without them.
  for (const int scene : {SceneIndex::Battle, SceneIndex::MainScene, SceneIndex::MainScene}) {
    Scenes::Loaded().Raise(scene);
  }
  EXPECT_THAT(opened, ElementsAre(std::pair(ViewIndex::TournamentView, true),
                                  std::pair(ViewIndex::TournamentView, false)));
}

TEST_F(GameManagerTest, ASurvivalRunMeetsFiveOpponentsAndPaysMoreForEach) {
  Match().gameMode = GameMode::SURVIVAL;
  const int reward = Tables().configGameMode.GetRecord(2)->reward;
  // Many runs, so that an opponent who is met twice only now and then would still show up.
  for (int run = 0; run < 40; ++run) {
    Match().ResetNewMatch();
    // Starts with the hero as well as the first opponent. Six different numbers at the end mean
    // five opponents, none met twice and none equal to the hero.
    std::set<int> met{Match().player, Match().npc};
    std::vector<int> coins{Match().GetBrelleReward()};
    while (!Match().CheckEndSurvivalMode()) {
      Match().NextEnemy();
      met.insert(Match().npc);
      coins.push_back(Match().GetBrelleReward());
    }
    ASSERT_EQ(met.size(), 6u);
    // The first entry is read before anyone is beaten, so it is 0. The four that follow belong to
    // the later opponents.
    ASSERT_THAT(coins, ElementsAre(0, reward / 2, 2 * reward, 4 * reward, 6 * reward));
  }
  Match().currentHP = Match().totalBonus = 5;
  Match().ClearToMenu();
  // A single sum checks all three figures at once, which must return to zero with the menus.
  EXPECT_EQ(Match().currentHP + Match().totalBonus + Match().GetBrelleReward(), 0);
}

TEST_F(GameManagerTest, TheAiLevelFollowsModeAndProgress) {
  struct Case {
    GameMode mode;
    int totalLevel, round, expected;
  };
  const Case cases[] = {{GameMode::VERSUS, 33, 0, 16},    {GameMode::PVP, 1, 0, 16},
                        {GameMode::VERSUS, 70, 0, 29},    {GameMode::TOURNAMENT, 1, 2, 24},
                        {GameMode::TOURNAMENT, 1, 4, 29}, {GameMode::ARCADE, 1, 0, 0},
                        {GameMode::PVP, 70, 0, 5},        {GameMode::EVENT_HELVIK, 1, 0, 30}};
  // In sequence: the ladder and a finished tournament keep the level of the fight before.
  for (const Case& test : cases) {
    // Progress, round and mode are all in place before OnPlay, since the level is read only after
    // it.
    Reach(test.totalLevel);
    Saved().tournamentData.roundCurrent = test.round;
    Match().gameMode = test.mode;
    Match().OnPlay();
    EXPECT_EQ(Match().GetEnemyAILevel(), test.expected) << ToString(test.mode) << " at " << test.totalLevel;
  }
  PlayState::I().isTutorial = true;
  // The tutorial goes before the mode: the event fight just prepared would have answered 30.
  EXPECT_EQ(Match().GetEnemyAILevel(), 3);
}

TEST_F(GameManagerTest, TheLadderLeavesTheCampaignCursorAlone) {
  PlayState::I().MapSelected() = 14;
  PlayState::I().LevelSelected() = 14;
  Match().gameMode = GameMode::PVP;
  // In the ladder this is a different cursor, so the 0 written here must not replace the
  // campaign's 14.
  PlayState::I().MapSelected() = 0;
  Match().gameMode = GameMode::VERSUS;
  Match().SetNPCThisLevel();
  // The opponent of the campaign level chosen at the start. Had the ladder's 0 got through, the
  // lookup would have used map 0.
  EXPECT_EQ(Match().npc, 24);
}

TEST_F(GameManagerTest, AReplayPaysAFifthAndNoGemsAtItsOwnDifficulty) {
  const auto rewards = [] {
    return std::array{Match().GetCoinReward(3, 2), Match().GetGemReward(3, 2), Match().GetHeroReward(3, 2)};
  };
  // The level is completed at difficulty 1 only, so the first reading, at the starting difficulty,
  // still pays in full.
  Saved().SetCompletedLevel(3, 1, 2);
  EXPECT_THAT(rewards(), ElementsAre(40300, 20, 2));
  Match().dif = 1;
  // 40300 / 5 = 8060, with no gems and no hero reward.
  EXPECT_THAT(rewards(), ElementsAre(8060, 0, 0));
}

TEST(Formulas, LadderScoreAndPower) {
  EXPECT_EQ(Formulas::PvpWinScore(45, 250, 250), 20);
  // Next to the 20 points above, a larger first figure and a smaller second one bring the score
  // down to 2.
  EXPECT_EQ(Formulas::PvpWinScore(300, 50, 250), 2);
  EXPECT_EQ(Formulas::PvpWinScore(180, 150, 250), 11);
  EXPECT_EQ(Formulas::PvpWinScore(45, 50, 50), 11);
  // (15 + 100 + 100 + 88) / 1.2 * 2.5
  EXPECT_EQ(Formulas::HeroPower(100, 400, {10, 200}), 631);
  EXPECT_EQ(Formulas::CritRate(0, 2.5f), 3);
  EXPECT_EQ(Formulas::CritRate(0, 3.5f), 5);
}

TEST_F(GameManagerTest, CritsGrowWithRankLevelAndBosses) {
  EXPECT_EQ(Match().OnGetCrit(0, 4, true), (CritFigures{3, 138}));
  EXPECT_EQ(Match().OnGetCritNextRank(0), (CritFigures{5, 148}));
  EXPECT_EQ(Match().OnGetCritMax(0), (CritFigures{9, 421}));

  Reach(60);
  Saved().UpgradeTalent(ETalent::CRIT_RATE);
  Saved().UpgradeTalent(ETalent::CRIT_RATE);
  PlayState::I().LevelSelected() = 14;
  // Level 14 counts as a boss level and gives 31 and 340. Level 3 below has the same rank and
  // talents and gives 23 and 300.
  EXPECT_EQ(Match().OnGetCrit(0, 0, false), (CritFigures{31, 340}));
  PlayState::I().LevelSelected() = 3;
  EXPECT_EQ(Match().OnGetCrit(0, 0, false), (CritFigures{23, 300}));
  Match().gameMode = GameMode::TOURNAMENT;
  // The cursor still stands on level 3, but a tournament fight gets the boss figures.
  EXPECT_EQ(Match().OnGetCrit(0, 0, false), (CritFigures{31, 340}));
}

TEST_F(GameManagerTest, FeaturesCountFromTheirLevelAndSharedOnesForEveryHero) {
  const HeroDataRecord& hero = ConfigDataManager::Hero(2);
  const HeroDataRecord::FeatureAtLevel& own = hero.feature_atlevel[1];
  const HeroDataRecord::FeatureAtLevel& shared = hero.feature_atlevel[2];

  // One level short of the requirement, the feature is worth nothing.
  SetLevel(2, own.Level_Require - 1);
  EXPECT_EQ(Match().GetValueBonus(2, 100, own.idOption), 0);
  // This is enough for the hero's own feature but one short of the shared one, so the two cannot
  // be confused.
  SetLevel(2, shared.Level_Require - 1);
  EXPECT_FLOAT_EQ(Match().GetValueBonus(2, 100, own.idOption), 100 * own.percent);
  // Hero 2's own feature does not pass to hero 0.
  EXPECT_EQ(Match().GetValueBonus(0, 100, own.idOption), 0);

  EXPECT_EQ(Match().GetValueBonus(0, 100, shared.idOption), 0) << "its hero is locked";
  hero.setUnlocked();
  // The bonus for hero 0 has just been worked out as zero. Clearing the cache makes the next call
  // take the unlocked hero into account.
  Match().InvalidateCache();
  EXPECT_FLOAT_EQ(Match().GetValueBonus(0, 100, shared.idOption), 100 * shared.percent);

  // A hero number without a record is reported and answered with zero instead of stopping the
  // game.
  ExpectError("ID Hero 37");
  EXPECT_EQ(Match().GetValueBonus(37, 100, shared.idOption), 0);
}

TEST_F(GameManagerTest, TeamPowerIsAnnouncedAndKeptOnlyWhenItChanges) {
  std::vector<std::pair<int, int>> announced;
  Match().OnPowerChange.Subscribe(&Match(),
                                  [&](int former, int change) { announced.emplace_back(former, change); });
  const int alone = Match().CalculateTotalPower(0, 0, 0);
  const int partner = Match().CalculateTotalPower(0, 1, 0);
  const int trained = Match().CalculateTotalPower(0, 0, 5);
  ASSERT_GT(trained, alone);

  Match().CheckPower(0, -1, -1);
  // The same hero in another slot gives the same total, so nothing is announced.
  Match().CheckPower(-1, 0, -1);
  Match().CheckPower(0, -1, 1);
  SetLevel(0, 5);
  Match().CheckPower(0, -1, -1);
  // Each pair holds the former total and the change, which may also be negative. Four checks lead
  // to three announcements.
  EXPECT_THAT(announced, ElementsAre(std::pair(0, alone), std::pair(alone, partner),
                                     std::pair(alone + partner, trained - alone - partner)));

  Restart();
  // The total survives the restart, so it was written when it changed and not merely kept in
  // memory.
  EXPECT_EQ(Match().GetTotalPowerSaved(), trained);
}

TEST_F(GameManagerTest, ANewHeroKeepsItsBadgeUntilSeenOrOwned) {
  Match().OnDoneShowNewHero(20);
  ConfigDataManager::Hero(21).setUnlocked();
  // Having seen hero 20 also covers 19, and 21 is owned, which leaves the badge to 22 alone.
  for (const int hero : {19, 20, 21, 22}) EXPECT_EQ(Match().IsNewHero(hero), hero == 22) << hero;
}

TEST_F(GameManagerTest, AReviewTicketServesOneLaunch) {
  // The ticket that start-up fetched is launched although no other can be had.
  Global<LocalReview>().request = Behaviour::Fails;
  Match().RateAndReview();
  Step();

  // The first call has used up the ticket. The new request fails, so the store page is opened
  // instead.
  ExpectError("Error requesting review flow: ErrorRequestingFlow");
  ExpectError("Opening Play Store directly.");
  Match().RateAndReview();
  Step();

  // Now a ticket can be had again, and it is the launch that fails, with a message of its own.
  ExpectError("Error launching review flow: ErrorLaunchingFlow");
  Global<LocalReview>().request = Behaviour::Works;
  Global<LocalReview>().launch = Behaviour::Fails;
  Match().RateAndReview();
  Step();
}

}  // namespace
}  // namespace ink
