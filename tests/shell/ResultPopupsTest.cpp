/*
 * Checks the popups after a battle: rewards and stars, offers, the upgrade guidance, revival,
 * lucky cards and the boss spin. Most tests enter a level and open the result at once, while those
 * about the fight itself wait until it is running and end it with a debug command. Balances are
 * noted before an action and compared afterwards, so the tests do not depend on the starting sums.
 * Counters in Prefs decide when an offer is due and are set beforehand to bring it close.
 */
#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "drive/Fight.h"
#include "fight/BaseCharacter.h"
#include "gui/Popup.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Time.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

/// Opens the popups over a battle that has only just begun, which saves playing it.
class Results : public GameFixture {
 protected:
  void SetUp() override {
    StartAtMenu();
    // This preference holds back interstitials, which could otherwise open over the popups under
    // test.
    Prefs::SetInt("OnBuyPackRemoveAds", 1);
    Saved().UnlockAds();
  }

  void EnterLevel(int level) {
    Saved().LevelCurrent = level;
    EnterFight(driver, GameMode::VERSUS, {0}, {3});
    // Can only follow EnterFight, since the opponent belongs to the battle.
    InGameManager::I().NPC()->SetTraining(true);
  }

  void WinLevel(int level) {
    EnterLevel(level);
    ViewManager::I().ShowWin();
  }

  void LoseLevel(int level) {
    EnterLevel(level);
    ViewManager::I().ShowLose();
  }

  void Fall() {
    EnterLevel(0);
    // The loss is ordered only once the fight is on.
    WaitFor([] { return InGameManager::I().isFighting; }, "the fight");
    Do("debug LoseGame");
    WaitFor("PopupRevive");
  }

  // Adds the difference, which may be negative: with 30 gems and a target of 99 it adds 69.
  void SetGems(int gems) { Saved().AddDiamond(gems - Saved().diamond(), "test"); }
  void CloseDialog() {
    WaitFor([this] { return !Dialogs().empty(); }, "a dialog");
    // Presses Back on every poll until no dialog is left, so a press that comes too early does no
    // harm.
    WaitFor([this] { return Back(), Dialogs().empty(); }, "the dialog to close");
  }
};

TEST_F(Results, AFirstClearIsDoubledOnlyByAWholeVideoAndFeedsThePiggyBank) {
  const int coins = Saved().brell(), gems = Saved().diamond(), piggy = Saved().piggyBankData.isScore;
  const int prize = GameManager::I().GetCoinReward(3, 0);
  WinLevel(3);
  // The level moves on as soon as the win is shown, before the reward is claimed.
  EXPECT_EQ(Saved().LevelCurrent, 4);
  EXPECT_THAT(Saved().piggyBankData.isScore - piggy, AllOf(Ge(400), Lt(600)));

  Tap("OnX2");
  // A skipped video pays nothing but leaves the button usable, so the player can try again.
  SkipVideo();
  EXPECT_EQ(Saved().brell(), coins);
  Tap("OnX2");
  WatchVideo();
  EXPECT_FALSE(CanTap("OnNoThank"));

  WaitFor([this] { return CanTap("OnNext"); }, "the way on");
  // Doubled means two prizes in total, not the normal one plus two more.
  EXPECT_EQ(Saved().brell(), coins + 2 * prize);
  EXPECT_EQ(Saved().diamond(), gems + 40);
  EXPECT_EQ(Saved().TalentTicket, 2);
  EXPECT_TRUE(Saved().GetCompletedLevel(3, 0, 0));
  EXPECT_EQ(Saved().GetStarLevel(3, 0, 0, 2), 1);
}

TEST_F(Results, LingeringOverTheWheelDoesNotCostTheSpeedStar) {
  EnterLevel(9);
  WaitFor([] { return InGameManager::I().isFighting; }, "the fight");
  // Six seconds at the wheel would turn 175 into 181 if the clock ran on. The star has to depend
  // on the time at the win, although it is saved only with the claim.
  InGameManager::I().fightTime = 175;
  Do("debug WinGame");
  WaitFor("PopupFreeSpin");
  Wait(6);
  Tap("OnBack");
  Tap("OnNoThank");
  WaitFor([] { return Saved().GetCompletedLevel(9, 0, 0); }, "the claim");
  EXPECT_EQ(Saved().GetStarLevel(9, 0, 0, 1), 1);
}

TEST_F(Results, TheFourthClaimBringsAnOffer) {
  // Three claims are already counted, so this one is the fourth; the offer then sets the counter
  // back to 0.
  Prefs::SetInt("popupwin.counter", 3);
  WinLevel(0);
  Tap("OnNoThank");
  WaitFor("PopupComboInfinity");
  EXPECT_EQ(Prefs::GetInt("popupwin.counter"), 0);
}

TEST_F(Results, FollowingTheTournamentNoticeAtOnceKeepsTheStars) {
  WinLevel(4);
  Tap("OnNoThank");
  // Tapped without waiting for the claim to play out, so level and stars must be saved before the
  // view changes.
  Tap("OnFight");
  EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::TournamentView);
  EXPECT_TRUE(Saved().GetCompletedLevel(4, 0, 0));
  EXPECT_EQ(Saved().GetStarLevel(4, 0, 0, 1), 1);
}

TEST_F(Results, TheThirdLossBringsAnOfferAndTheFirstNever) {
  Prefs::SetInt("popuplose.counter", 2);
  LoseLevel(1);
  EXPECT_THAT(Dialogs(), Contains("PopupComboInfinity"));
  EXPECT_FALSE(CanTap("OnPiggyBank"));

  const int piggy = Saved().piggyBankData.isScore;
  // The offer has restarted the count, so this loss brings none. The piggy bank gets half of what
  // a win puts in.
  LoseLevel(2);
  EXPECT_THAT(Dialogs(), IsEmpty());
  EXPECT_THAT(Saved().piggyBankData.isScore - piggy, AllOf(Ge(200), Lt(300)));
  Back();
  WaitFor("MenuView");
}

TEST_F(Results, ALoserWhoCanUpgradeIsGuidedThereInsteadOfBeingSoldTo) {
  ConfigDataManager::Hero(0).setUnlocked();
  Saved().AddFragment(0, 100, "test");
  Saved().AddBrell(ConfigDataManager::HeroPrices().GetCostUpgrade(0), "test");
  // The next loss would be due an offer, which shows that the guidance takes precedence.
  Prefs::SetInt("popuplose.counter", 2);
  LoseLevel(1);
  EXPECT_THAT(Dialogs(), IsEmpty());
  WaitFor([this] { return CanTap("OnUpgrade"); }, "the guidance");
  EXPECT_FALSE(CanTap("OnReplay"));
  Do("tap OnUpgrade");
  EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::ShopView);
  // The value is 2 once the guidance was followed, and stays 0 in the test below where none is
  // given.
  EXPECT_EQ(Prefs::GetInt("PopupLose"), 2);
}

TEST_F(Results, ALoserWhoseLeaderIsAtTheLastLevelIsNotGuidedToUpgrade) {
  const HeroDataRecord& leader = ConfigDataManager::Hero(0);
  Prefs::SetInt(leader.saveKey + "level", leader.MaxLevel);
  Saved().AddFragment(0, 100, "test");
  // With plenty of fragments and coins, the reached maximum level is the only reason left for
  // giving no guidance.
  Saved().AddBrell(1'000'000, "test");
  LoseLevel(1);
  EXPECT_TRUE(CanTap("OnReplay"));
  EXPECT_EQ(Prefs::GetInt("PopupLose"), 0);
}

TEST_F(Results, TheReviveOfferWaitsForAVideoAndThenRunsOut) {
  // One gem short of the price of 100, so tapping the gem button must neither revive nor charge.
  SetGems(99);
  Fall();
  EXPECT_FALSE(CanTap("OnFreeRevival"));
  Tap("btnReviveGem");
  EXPECT_EQ(Saved().diamond(), 99);
  EXPECT_FALSE(CanTap("btnNoThank"));

  Tap("btnRevive");
  Wait(2);
  SkipVideo();
  // Two seconds before the video and eight after it leave the offer open, and two more end the
  // battle. The time scale is 0 meanwhile, so the countdown cannot run on game time.
  Wait(8);
  EXPECT_TRUE(CanTap("btnNoThank"));
  EXPECT_EQ(Time::Scale(), 0);
  Wait(2);
  EXPECT_TRUE(InGameManager::I().isEndBattle);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Results, GemsOrAStoredRevivalBringTheTeamBack) {
  SetGems(100);
  Saved().AddFreeRevival(1, "test");
  // Each choice gets a battle of its own. The first spends the stored revival and leaves the gems
  // alone, so 100 remain for the second.
  for (const char* choice : {"OnFreeRevival", "btnReviveGem"}) {
    Fall();
    Tap(choice);
    const Reply player = FightState()["player"];
    EXPECT_EQ(player["hp"], player["maxHp"]) << choice;
  }
  EXPECT_EQ(Saved().diamond(), 0);
  EXPECT_EQ(Saved().saveData.freeRevival, 0);
}

TEST_F(Results, OneLuckyCardIsFreeTheNextCostsAVideoAndTheRestGrantNothing) {
  // Sums over all heroes because the test does not know whose fragments a card will hold.
  const auto fragments = [] {
    int sum = 0;
    for (const HeroDataRecord& hero : ConfigDataManager::I().configHeroData.records) {
      sum += Saved().GetFragment(hero.id);
    }
    return sum;
  };
  const int before = fragments();
  EnterLevel(0);
  InGameManager::I().BattleEnd(true);
  Popup::Create("PopupLuckyCard", *InGameGUI::I().GetNode().Find("popups")).Show();
  Wait(1.3f);
  EXPECT_FALSE(CanTap("OnClose"));
  Tap("btnFree");
  CloseDialog();
  EXPECT_FALSE(CanTap("btnFree"));

  Tap("btnVideoAds");
  SkipVideo();
  // The free card gave two fragments and the skipped video none. The watched one below adds two
  // more, and closing adds nothing.
  EXPECT_EQ(fragments(), before + 2);
  Tap("btnVideoAds");
  WatchVideo();
  CloseDialog();

  Tap("OnClose");
  Wait(1.6f);
  EXPECT_FALSE(IsOpen("PopupLuckyCard"));
  EXPECT_EQ(fragments(), before + 4);
  EXPECT_EQ(InGameGUI::I().ListHeroLuckyCard.size(), 2u);
}

TEST_F(Results, AStartedBossSpinIsGrantedThoughTheGameQuitsBeforeTheWheelStops) {
  SetGems(0);
  Do("open PopupFreeSpin");
  Tap("OnSpinFree");
  Wait(1);
  EXPECT_EQ(Saved().diamond(), 0);
  // The balance is still 0 when the game stops, so the prize must already be recorded at the start
  // of the spin for the next launch to pay it.
  Restart();
  EXPECT_THAT(Saved().diamond(), testing::AnyOf(50, 100));
}

}  // namespace
}  // namespace ink
