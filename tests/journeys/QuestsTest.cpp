/*
 * Walks the quest panel through claims, reward boxes, achievement steps and Go buttons, checking
 * the save and the place each one leads to. Claim controls are numbered by row, so the helpers
 * turn a mission into its control name through the config table. Open enters the panel from the
 * menu, and the cases then tap, wait for the reward dialog or the flights, and restart where the
 * result has to come from storage. Progress is kept partly in Prefs, which lets a case start close
 * to a threshold.
 */
#include "core/config/ConfigDataManager.h"
#include "platform/system/Prefs.h"
#include "progression/quests/QuestsDialog.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using enum TypeMission;

class QuestsPanel : public GameFixture {
 protected:
  // The button number is the record's position in the table, found by subtracting pointers: the
  // fourth record gives "OnClaim:3". This needs GetRecord to return a reference into records
  // itself, not a copy.
  static std::string ClaimOf(const DaxoDataTable<ConfigDailyMissionRecord>& table, TypeMission mission) {
    return "OnClaim:" + std::to_string(table.GetRecord(mission) - table.records.data());
  }
  static std::string Daily(TypeMission task) {
    return ClaimOf(ConfigDataManager::I().configDailyMission, task);
  }
  static std::string Goal(TypeMission goal) { return ClaimOf(ConfigDataManager::I().configAchivement, goal); }

  void Open(bool achievements = false) {
    Tap("OnDailyMission");
    Wait(0.4f);
    if (achievements) Tap("OnToggle:ACHIVEMENTS");
  }

  /// Drags the list up until the control can be tapped.
  void ScrollTo(const std::string& control) {
    // Gives up after 12 drags without reporting it, so the tap that follows has to reveal a
    // missing control. Each drag moves the finger up by 220, a short step before the long one, and
    // rests before lifting.
    for (int drag = 0; drag < 12 && !CanTap(control); ++drag) {
      for (const char* command :
           {"touch 0 700 600", "touch 0 700 560", "touch 0 700 380", "wait 0.2", "lift 0"}) {
        Do(command);
      }
    }
  }
};

TEST_F(QuestsPanel, ADailyTaskPaysOnceByChapterAndStartsAnewTheNextDay) {
  // Set before the start, because the login reward depends on the chapter; here it is 4000 coins.
  Do("set campaign.target.map 3");
  StartAtMenu();
  const int coins = Saved().brell();
  EXPECT_TRUE(QuestsDialog::IsAnythingWaiting());
  Open();
  EXPECT_TRUE(Shows("4000"));
  Tap(Daily(LOGIN));
  Wait(3);
  EXPECT_EQ(Saved().brell(), coins + 4000);
  EXPECT_EQ(Saved().GetDailyMission(ALL).number, 1);
  EXPECT_FALSE(QuestsDialog::IsAnythingWaiting());

  Restart();
  EXPECT_FALSE(QuestsDialog::IsAnythingWaiting()) << "a second login is not paid";
  EXPECT_EQ(Prefs::GetInt("mission.all"), 1);

  // The game is closed before the clock moves. 90000 seconds are 25 hours, which crosses into the
  // next day whatever the hour was.
  driver.Quit();
  Do("clock 90000");
  StartAtMenu();
  EXPECT_TRUE(QuestsDialog::IsAnythingWaiting());
  EXPECT_EQ(Prefs::GetInt("mission.all"), 0);
}

TEST_F(QuestsPanel, ABoxOpensAtEverySecondClaimAndOnlyOnce) {
  StartAtMenu();
  // Nine claims are one short of the last box, so the first tap on box 4 opens nothing. Claiming
  // the login task makes ten, which also covers box 0 with its two.
  Prefs::SetInt("mission.all", 9);
  const int gems = Saved().diamond();
  const int tickets = Saved().ticket_spin();
  Open();
  Tap("OnGetRewardProgress:4");
  EXPECT_TRUE(Dialogs().empty());
  Tap(Daily(LOGIN));
  for (const char* box : {"OnGetRewardProgress:0", "OnGetRewardProgress:4"}) {
    Tap(box);
    WaitFor("BuyBrellDialog");
    Back();
    // The second tap on the same box must not bring the reward dialog back.
    Tap(box);
    EXPECT_TRUE(Dialogs().empty());
  }
  Wait(3);
  // The sums of one opening of each box.
  EXPECT_EQ(Saved().diamond(), gems + 50);
  EXPECT_EQ(Saved().ticket_spin(), tickets + 1);
}

TEST_F(QuestsPanel, AnAchievementStepsThroughItsTargetsAndSurvivesARestart) {
  StartAtMenu();
  const int gems = Saved().diamond();
  // Sixteen fights pass the targets 5 and 15 but not 40. Two claims are therefore ready in a row,
  // paying 30 and 50 gems, and the count then goes on as 16/40 instead of starting from zero.
  Saved().CountAchievement(STORY_MODE_NORMAL, 16);
  Open(true);
  for (const char* step : {"Fight 5 campaign", "Fight 15 campaign"}) {
    EXPECT_TRUE(Shows(step));
    Tap(Goal(STORY_MODE_NORMAL));
    WaitFor("BuyBrellDialog");
    Back();
  }
  Restart();
  EXPECT_EQ(Saved().diamond(), gems + 30 + 50);
  Open(true);
  EXPECT_TRUE(Shows("16/40"));

  Back();
  Open();
  EXPECT_TRUE(Shows("Resets in")) << "the panel opens on the daily tasks";
}

TEST_F(QuestsPanel, GoButtonsLeadWhereTheirRowsSay) {
  struct Route {
    bool isAchievement;
    TypeMission mission;
    std::string place;
  };
  Do("set PopupConvert 2");
  StartAtMenu();
  // TOURNAMENT and other missions are looked up in the table the first field selects: as a daily
  // task it leads to a message, as an achievement to the arena.
  for (const Route& route : std::vector<Route>{{false, STORY_MODE_NORMAL, "SelectMapView"},
                                               {false, UPGRADE_HERO, "ShopView"},
                                               {false, CHEST_COMMON, "PopupIAP"},
                                               {false, CASINO, "CasinoView"},
                                               {false, VIDEOADS, "OnlineAndFreeDialog"},
                                               {false, TOURNAMENT, "MessageWithOptionDialog"},
                                               {false, CONVERT_CARD, "PopupConvert"},
                                               {true, TOURNAMENT, "ArenaView"},
                                               {true, UNLOCK_HERO, "ShopView"},
                                               {true, QUEST_EVOLVE, "PopupTalent"}}) {
    SCOPED_TRACE(route.place);
    Saved().isCollectDailyGift = true;
    Do("open MenuView");
    Open(route.isAchievement);
    const std::string go = route.isAchievement ? Goal(route.mission) : Daily(route.mission);
    ScrollTo(go);
    Tap(go);
    WaitFor(route.place, 3);
  }
}

}  // namespace
}  // namespace ink
