/*
 * Runs the same checks over each currency: granting, spending, reporting, limits and survival of a
 * restart. A Currency wraps the differing DataManager calls in three functions, so one loop serves
 * plain fields, stones and hero fragments alike. Listen records the two events that a change can
 * raise, the general item change and the currency flow. The later cases cover what does not fit
 * that pattern, and the keys that clamp on writing.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/system/Prefs.h"
#include "support/CoreFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;

// The item is the name under which the currency appears in its flow reports.
struct Currency {
  std::string item;
  std::function<void(int, std::string_view)> add;
  std::function<void(int, std::string_view)> spend;
  std::function<int()> count;
};

class CurrenciesTest : public CoreFixture {
 protected:
  using Operation = void (DataManager::*)(int, std::string_view);

  static Currency Plain(std::string item, Operation add, Operation spend, int GameSaveData::*field) {
    // The lambdas copy the member pointers, which outlive this call's parameters, and ask for
    // Saved() at each use, so they still work after a Restart.
    return {std::move(item), [=](int amount, auto where) { (Saved().*add)(amount, where); },
            [=](int amount, auto where) { (Saved().*spend)(amount, where); },
            [=] { return Saved().saveData.*field; }};
  }

  // Called at the start of each round, after the Restart that ended the previous one. The tallies
  // are emptied first, so the expected counts hold for one currency alone.
  void Listen() {
    flows.clear();
    changes = 0;
    Saved().OnItemChange.Subscribe(&listener, [this] { ++changes; });
    Saved().OnCurrencyFlow.Subscribe(&listener, [this](const CurrencyFlow& flow) { flows.push_back(flow); });
  }

  const std::vector<Currency> currencies{
      Plain("coin", &DataManager::AddBrell, &DataManager::SpendBrell, &GameSaveData::brell),
      Plain("gem", &DataManager::AddDiamond, &DataManager::SpendDiamond, &GameSaveData::diamond),
      Plain("epic_key", &DataManager::AddEpicKey, &DataManager::SpendEpicKey, &GameSaveData::epickey),
      Plain("common_key", &DataManager::AddCommonKey, &DataManager::SpendCommonKey, &GameSaveData::commonkey),
      Plain("ticket_spin", &DataManager::AddTicketSpin, &DataManager::SpendTicketSpin,
            &GameSaveData::ticket_spin),
      {"stone_6", [](int amount, auto where) { Saved().EarnStone(6, amount, where); },
       [](int amount, auto where) { Saved().SpendStone(6, amount, where); },
       [] { return Saved().GetStone(6); }},
      {"hero_5", [](int amount, auto where) { Saved().AddFragment(5, amount, where); },
       [](int amount, auto where) { Saved().AddFragment(5, -amount, where); },
       [] { return Saved().GetFragment(5); }},
  };
  Object listener;
  std::vector<CurrencyFlow> flows;
  int changes = 0;
};

TEST_F(CurrenciesTest, EachIsGrantedSpentReportedAndKept) {
  for (const Currency& currency : currencies) {
    SCOPED_TRACE(currency.item);
    Listen();
    currency.add(100, "PopupWin");
    // A grant from "cheat" changes the count but is left out of the flow, which is why there are
    // three changes and two flows. The balance is 100 + 5 - 30 = 75.
    currency.add(5, "cheat");
    currency.spend(30, "Shop");

    EXPECT_EQ(changes, 3);
    EXPECT_THAT(flows, ElementsAre(CurrencyFlow{true, currency.item, "100", "PopupWin"},
                                   CurrencyFlow{false, currency.item, "30", "Shop"}));
    Restart();
    EXPECT_EQ(currency.count(), 75);
  }
}

TEST_F(CurrenciesTest, CountsStopAtTheLimits) {
  for (const Currency& currency : currencies) {
    SCOPED_TRACE(currency.item);
    currency.add(INT_MAX, "test");
    currency.add(7, "test");
    EXPECT_EQ(currency.count(), INT_MAX);
    // Spending may go below zero. From INT_MAX the three steps give 0, then -INT_MAX, then
    // INT_MIN, where the last one is held instead of overflowing.
    for (int times = 0; times < 3; ++times) currency.spend(INT_MAX, "test");
    EXPECT_EQ(currency.count(), INT_MIN);
  }
  EXPECT_EQ(Saved().GetAchievement(TypeMission::USINGMONNEY)->number, INT_MAX);
}

TEST_F(CurrenciesTest, TheOddCasesAreStillReported) {
  Listen();
  // There is no slot for stone 7: every stored stone stays 0, yet the event and the flow are
  // raised.
  Saved().EarnStone(7, 3, "Chest");
  // Unlike the currencies above, free revivals report a grant from "cheat" too.
  Saved().AddFreeRevival(2, "cheat");
  Saved().SpendFreeRevival("Revive");
  // Adding 0 counts as a spend in the report, because it is not a gain.
  Saved().AddFragment(5, 0, "Shop");
  // Raises the item change without a flow, hence five changes and four flows.
  Saved().AddAdReward();

  EXPECT_THAT(Saved().saveData.stones, testing::Each(0));
  EXPECT_EQ(Saved().saveData.freeRevival, 1);
  EXPECT_EQ(changes, 5);
  EXPECT_THAT(flows, ElementsAre(CurrencyFlow{true, "stone_7", "3", "Chest"},
                                 CurrencyFlow{true, "freeRevival", "2", "cheat"},
                                 CurrencyFlow{false, "freeRevival", "1", "Revive"},
                                 CurrencyFlow{false, "hero_5", "0", "Shop"}));
}

TEST_F(CurrenciesTest, TheLastCountOfAnAchievementSurvivesAQuit) {
  // Restarts before reading, so a count held just in memory would come back too low.
  const auto keptCount = [this](TypeMission mission) {
    Restart();
    return Saved().GetAchievement(mission)->number;
  };
  Saved().SpendBrell(40, "Shop");
  EXPECT_EQ(keptCount(TypeMission::USINGMONNEY), 40);
  Saved().SpendDiamond(9, "Shop");
  EXPECT_EQ(keptCount(TypeMission::USINGDIAMO), 9);
  Match().GetPvpWinReward(60, 100, 100);
  EXPECT_EQ(keptCount(TypeMission::PLAY_MODE_PVP), 1);
}

TEST_F(CurrenciesTest, PlainKeysClampAsTheyAreWritten) {
  // Tickets are held between 0 and 5 as stored: 9 becomes 5 here, and taking 6 away below leaves
  // 0.
  Saved().PvPTicket = 9;
  Saved().TournamentTicket -= 6;
  Saved().HelvikPoint = -3;
  // This key has no lower limit, so -3 is kept.
  Saved().TalentTicket = -3;
  Saved().SetStarLevel(3, 1, 2, 0);
  Prefs::SetInt("SoundOn", 2);

  EXPECT_EQ(Prefs::GetInt("wexel3.pvp.ticket"), 5);
  // The fallback of 5 differs from the expected 0, so a key that was never written would fail.
  EXPECT_EQ(Prefs::GetInt("corvath.tournament.ticket", 5), 0);
  EXPECT_EQ(Saved().HelvikPoint.Get(), 0);
  EXPECT_EQ(Saved().TalentTicket.Get(), -3);
  EXPECT_EQ(Prefs::GetInt("campaign.star.level.3.dif.1.map2.st0"), 1);
  // A stored 2 is not taken for true.
  EXPECT_FALSE(Saved().isSoundOn);
}

}  // namespace
}  // namespace ink
