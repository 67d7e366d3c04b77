/*
 * Checks the heroes' stored progress, what is derived from it, and the weighted random draws.
 * Level and rank-ups live in Prefs under keys built from the hero's saveKey, so the cases write
 * odd numbers there directly and watch the getters hold them in range. The draws are random: their
 * cases repeat them and check either a hard rule or a generous margin.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/system/Prefs.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

using HeroesTest = CoreFixture;

const HeroDataRecord& Hero(int id) { return ConfigDataManager::Hero(id); }

TEST_F(HeroesTest, ProgressOutlastsARestart) {
  EXPECT_TRUE(Hero(0).getUnlocked());
  EXPECT_FALSE(Hero(2).getUnlocked());
  Hero(2).setUnlocked();
  Hero(2).AddLevel();
  Hero(2).OnUpRank();
  Hero(2).OnUpRank();
  // What follows has to come from storage, not from the objects changed above.
  Restart();

  EXPECT_TRUE(Hero(2).getUnlocked());
  EXPECT_EQ(Hero(2).getLevel(), 1);
  EXPECT_EQ(Hero(2).getRank(), ERank::A);
  EXPECT_EQ(Hero(2).ValueStoneRequire(), 12);
  EXPECT_EQ(Hero(2).getMaxLevel_RankCurrent(), 49);
  EXPECT_EQ(CurrentUser::main().currentMaxRank, 2);
  // The key holds the number of rank-ups, here 2, and not the rank itself.
  EXPECT_EQ(Prefs::GetInt(Hero(2).saveKey + ".rankuped"), 2);
}

TEST_F(HeroesTest, StoredNumbersOutOfRangeAreHeldAtTheLimits) {
  const HeroDataRecord& hero = Hero(0);
  // The level key has no dot before its last word, unlike the rank key. Both are part of the
  // stored form.
  Prefs::SetInt(hero.saveKey + "level", 73);
  Prefs::SetInt(hero.saveKey + ".rankuped", 7);
  hero.AddLevel();
  hero.OnUpRank();
  // Adding a level to the stored 73 writes the limit of 50, not 74.
  EXPECT_EQ(Prefs::GetInt(hero.saveKey + "level"), 50);
  EXPECT_EQ(hero.getRankNext(), hero.getMaxRank());
  EXPECT_EQ(CurrentUser::main().currentMaxRank, 3);
  EXPECT_FALSE(hero.isShowUpgrade());

  Prefs::SetInt(hero.saveKey + "level", -4);
  Prefs::SetInt(hero.saveKey + ".rankuped", -4);
  // Negative numbers read as 0, which gives the first skin and leaves the rank-up on offer.
  EXPECT_EQ(hero.getLevel(), 0);
  EXPECT_EQ(hero.getSkin(), "1");
  EXPECT_TRUE(hero.isShowRankup());
}

TEST_F(HeroesTest, TheUltraComesAtShownLevelTenOrOnTrial) {
  // Stored levels count from 0, so 8 is shown as 9 and the next level, stored as 9, is the tenth.
  Prefs::SetInt(Hero(0).saveKey + "level", 8);
  EXPECT_FALSE(Hero(0).isUnlockUltra());
  Hero(0).AddLevel();
  EXPECT_TRUE(Hero(0).isUnlockUltra());
  Match().gameMode = GameMode::TRANING;
  EXPECT_TRUE(Hero(5).isUnlockUltra());
}

TEST_F(HeroesTest, ThePortraitFollowsLockRankAndTutorial) {
  Hero(5).OnUpRank();
  // The rank-up alone does not open the portrait. Until the hero is unlocked, false gives a locked
  // one and true gives the first skin.
  EXPECT_TRUE(Hero(5).getSprite2(false).isLocked);
  EXPECT_EQ(Hero(5).getSprite2(true), (FighterPortrait{.id = 5, .skin = "1"}));
  Hero(5).setUnlocked();
  EXPECT_EQ(Hero(5).getSprite2(true).skin, "2");
  PlayState::I().isTutorial = true;
  // The tutorial forces the first skin just for the true form; the false form keeps showing the
  // rank.
  EXPECT_EQ(Hero(5).getSprite2(true).skin, "1");
  EXPECT_EQ(Hero(5).getSprite2(false).skin, "2");
  // Ranks outside the range are held at the first and last skin.
  EXPECT_EQ(Hero(5).GetAvatar(9).skin, "4");
  EXPECT_EQ(Hero(5).GetAvatar(-1).skin, "1");
}

TEST(WeightedWalk, SkipsZeroWeightsAndCanRunPastTheEnd) {
  const std::array weights{0, 30, 0, 10};
  // The weights add up to 40. A roll of 0 passes over the empty first entry, 0.74 lands at 29.6
  // inside the 30 of index 1, and 0.75 lands at exactly 30, which already belongs to index 3. A
  // roll of 1 lands at 40, past the last entry, so callers need to handle an empty result.
  EXPECT_EQ(WalkWeights(weights, 0), 1);
  EXPECT_EQ(WalkWeights(weights, 0.74f), 1);
  EXPECT_EQ(WalkWeights(weights, 0.75f), 3);
  EXPECT_EQ(WalkWeights(weights, 1), std::nullopt);
}

TEST_F(HeroesTest, DrawsFavourTheirRanksAndLeaveOutWhatIsOwned) {
  constexpr int kDraws = 500;
  // These two marks stand for packs already bought, which leaves 0 and 2 to be drawn.
  Prefs::SetInt("OnBuyPackRemoveAds", 1);
  Prefs::SetInt("PopupPackMoney", 1);
  const auto isHigh = [](int id) { return Hero(id).getRankBase() >= ERank::A; };
  int highAmongLow = 0;
  int highAmongHigh = 0;
  std::set<int> packs;
  for (int draw = 0; draw < kDraws; ++draw) {
    highAmongLow += isHigh(RandomPicks::RandomHero(RandomPicks::kFavourLowRanks));
    highAmongHigh += isHigh(RandomPicks::RandomHero(RandomPicks::kFavourHighRanks));
    const HeroDataRecord& locked = Hero(RandomPicks::RandomHeroUnlock());
    ASSERT_TRUE(!locked.getUnlocked() && locked.getRankBase() < ERank::SS) << locked.name;
    ASSERT_THAT(RandomPicks::RandomHeroConvert(4), testing::AllOf(testing::Ne(4), testing::Lt(14)));
    packs.insert(RandomPicks::RandomSalePack());
  }
  EXPECT_LT(highAmongLow, kDraws / 10);
  EXPECT_GT(highAmongHigh, kDraws * 9 / 10);
  EXPECT_THAT(packs, testing::ElementsAre(0, 2));
}

TEST_F(HeroesTest, TheTalentDrawMastersEveryTalentWithoutWaste) {
  const ConfigTalentData& table = Tables().configTalentData;
  // Ends once every talent is at its maximum, so the draw has to keep finding talents that can
  // still grow.
  while (!Saved().IsMaxUpgradeTalent())
    Saved().UpgradeTalent(static_cast<ETalent>(RandomPicks::RandomTalentID()));

  for (const TalentDataNode& node : Saved().talentData.talents) {
    EXPECT_EQ(node.level, table.GetTalentMaxLevel(node.talent)) << ToString(node.talent);
  }
  // With nothing left to upgrade the draw still answers with a number, 8.
  EXPECT_EQ(RandomPicks::RandomTalentID(), 8);
}

}  // namespace
}  // namespace ink
