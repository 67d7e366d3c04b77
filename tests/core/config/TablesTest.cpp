/*
 * Covers the data tables: row lookup, the checks that halt start-up on a bad table, and the
 * prices, draws and drafts computed from the rows. Bad tables are made by overriding an asset's
 * text, running Init and restoring the text. The other cases read the real tables, or a small one
 * built in place where the expected numbers should not depend on game data.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/CoreFixture.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TablesTest = CoreFixture;

TEST(DataTable, FindsRowsByKey) {
  struct Row {
    int Key() const { return key; }
    int key;
  };
  const DaxoDataTable<Row> table{{{2}, {2}, {2}, {2}, {3}}};
  const Row* first = table.records.data();

  EXPECT_EQ(table.GetRecord(2), first);
  EXPECT_EQ(table.GetRecord(4), nullptr);
  // The rows come back as pointers into the table, with the second row ahead of the first, so a
  // caller cannot count on table order within a key.
  EXPECT_THAT(table.GetRecords(2).value(), ElementsAre(first + 1, first, first + 2, first + 3));
  // A key without rows gives an empty result, not an empty list.
  EXPECT_FALSE(table.GetRecords(1));
}

TEST_F(TablesTest, AWrongTableStopsTheStartAndIsNamed) {
  struct Case {
    std::string table, from, to, complaint;
  };
  // Each row replaces the first occurrence of from in a table's text and names a fragment the
  // error must contain. The from text has to occur there, because replace throws std::out_of_range
  // when find returns npos.
  const Case cases[] = {
      {"ConfigAI", "\"records\"", "\"rows\"", "records"},
      {"ConfigAI", "\"defend_rate\": 28,", "\"defend_rate\": 101,", "101"},
      {"ConfigBattleMap", "[0, 1, 2]", "[0, 1, 1]", "must differ"},
      {"ConfigBattleMap", "[0, 1, 2]", "[0, 1, 25]", "25"},
      {"ConfigFighter", "\"id\": 7,", "\"id\": 8,", "position"},
      {"ConfigHeroData", "\"hero01\"", "\"hero00\"", "hero00"},
      {"ConfigHeroData", "[\"D\", \"C\", \"B\", \"A\"]", "[\"D\", \"C\"]", "at least 4"},
      {"ConfigHeroData", "\"isUnockDefault\"", "\"isUnlockDefault\"", "isUnlockDefault"},
      {"ConfigHeroUpgrade", "{\"id\": 0, \"currencyType\": \"GEM\"},", "", "37"},
      {"ConfigTalentData", "\"SPEED\"", "\"POWER\"", "earlier row"},
      {"ConfigStarReward", "{", "[", "ConfigStarReward"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.table + ": " + test.to);
    const std::string path = "DataTable/" + test.table + ".json";
    const std::string sound = Assets::Read(path);
    // The edit works on a copy, since sound is needed unchanged to restore the asset.
    Assets::Override(path, std::string(sound).replace(sound.find(test.from), test.from.size(), test.to));

    // Init must throw before it reaches its callback. The message has to carry the path as well as
    // the complaint, so that the bad table can be found.
    EXPECT_THAT([] { Tables().Init([] { FAIL() << "start-up went on"; }); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr(path), HasSubstr(test.complaint))));
    // Without this the next case would start with two faults and could fail on the wrong one.
    Assets::Override(path, sound);
  }
}

TEST_F(TablesTest, PricesFollowRankAndLevel) {
  EXPECT_THAT((std::array{LevelUpPrice(1, 0), LevelUpPrice(1, 1), LevelUpPrice(1, 10), LevelUpPrice(1, 50),
                          LevelUpPrice(3, 10)}),
              ElementsAre(1500, 2400, 14100, 82500, 28300));

  const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
  const auto unlock = [&](int hero) {
    return std::pair(prices.GetGemUnlock(hero).currencyType, prices.GetGemUnlock(hero).value);
  };
  EXPECT_EQ(unlock(1), std::pair(CurrencyType::ADS, 5));
  EXPECT_EQ(unlock(6), std::pair(CurrencyType::ADS, 5));
  EXPECT_EQ(unlock(3), std::pair(CurrencyType::FRAGMENT, 50));
  EXPECT_EQ(unlock(8), std::pair(CurrencyType::TICKET_SPIN, 10));
  EXPECT_EQ(unlock(2), std::pair(CurrencyType::GEM, 3000));

  // The gem price goes by the present rank, the coin price by the base rank.
  ConfigDataManager::Hero(2).OnUpRank();
  EXPECT_EQ(prices.GetGemUnlock(2).value, 4500);
  EXPECT_EQ(prices.GetCostUpgrade(2), 3000);
  EXPECT_EQ(prices.GetTrueLevel(2), 20);
}

TEST_F(TablesTest, TalentsAreWorthNothingOutsideTheirList) {
  const ConfigTalentData talents{.upgradeCoinBase = 100,
                                 .upCoinRate = 0.5f,
                                 .talentDatas = {{.talent = ETalent::SPEED, .values = {1, 2, 3}}}};
  EXPECT_EQ(talents.GetTalentValue(ETalent::SPEED), 0);
  // The list has indices 0 to 2, so level 3 lies just past its end.
  EXPECT_EQ(talents.GetTalentValue(ETalent::SPEED, 3), 0);
  // POWER has no row in this table.
  EXPECT_EQ(talents.GetTalentMaxLevel(ETalent::POWER), 0);

  for (int upgrade = 0; upgrade < 3; ++upgrade) {
    EXPECT_FALSE(talents.IsTalentMaxLevel(ETalent::SPEED));
    Saved().UpgradeTalent(ETalent::SPEED);
  }
  // Three upgrades take the level from below the list to index 2, its last, where the value is 3.
  EXPECT_TRUE(talents.IsTalentMaxLevel(ETalent::SPEED));
  EXPECT_EQ(talents.GetTalentValue(ETalent::SPEED), 3);
  // The base of 100 has grown by half of itself for each of the three upgrades: 100 + 3 * 50 =
  // 250.
  EXPECT_EQ(talents.UpgradeCoin(), 250);
}

TEST_F(TablesTest, TheLadderDrawsOnlyHeroesWithinTheRankGap) {
  const ConfigFighter& fighters = Tables().configFighterNPC;
  std::set<int> near;
  std::set<int> upTo;
  // Many draws serve both checks below: no rank falls outside the range, and the ranks inside it
  // do turn up.
  for (int draw = 0; draw < 300; ++draw) {
    near.insert(fighters.GetRandomHeroRank(5, 1).heroRank);
    upTo.insert(fighters.GetRandomHeroRankUp(2, 1).heroRank);
    EXPECT_THAT(fighters.GetRandomNPCIconId(), AllOf(testing::Ge(71), testing::Le(85)));
  }
  // Rank 5 with a gap of 1 reaches both ways, while the Up variant starts at the given rank, so 2
  // gives 2 and 3.
  EXPECT_THAT(near, ElementsAre(4, 5, 6));
  EXPECT_THAT(upTo, ElementsAre(2, 3));
  // No hero is within 1 of rank 20, and the answer is then a record with heroId 0.
  EXPECT_EQ(fighters.GetRandomHeroRank(20, 1).heroId, 0);
}

TEST_F(TablesTest, BossesLeadTheBossLevelsAndNoOthers) {
  for (const NPCLevelGroup& chapter : Tables().configBattleMap.npcLevelGroups) {
    for (int level = 0; level < GameConfig::LEVELS_PER_MAP; ++level) {
      const std::string& leader = Tables().configFighterNPC[chapter.npcLevelNodes[level].npc].name_show;
      // Comparing the two booleans checks both directions: a boss level without a boss fails, and
      // so does a boss elsewhere.
      EXPECT_EQ(leader.starts_with("BOSS"), IsBossLevel(level)) << leader << " at level " << level;
    }
  }
}

TEST_F(TablesTest, DraftedEscortsDifferFromTheLevelBefore) {
  // Drafting rewrites the levels, so it is done on a copy and the loaded table stays as it was.
  ConfigBattleMap draft = Tables().configBattleMap;
  draft.DraftOpeningChapters();
  draft.DraftBossEscorts();

  const auto& levels = draft.npcLevelGroups[2].npcLevelNodes;
  EXPECT_THAT((std::array{levels[0].npc, levels[3].npc, levels[5].npc}), ElementsAre(8, 11, 8));
  for (const int level : {1, 4, 9, 13, 14}) {
    // A set drops duplicates, so a size of 3 means that leader and escorts are three different
    // fighters.
    EXPECT_EQ((std::set{levels[level].npc, levels[level].npc2, levels[level].npc3}).size(), 3u);
    EXPECT_FALSE(levels[level - 1].Has(levels[level].npc2) || levels[level - 1].Has(levels[level].npc3));
  }
}

}  // namespace
}  // namespace ink
