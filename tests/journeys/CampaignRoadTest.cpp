/*
 * Plays a new player's road from the first launch past the boss of level 4, then restarts the game
 * and compares the saved progress. ClearTheWayTo polls the screen and deals with whatever stands
 * before a wanted control, and the other steps between battles build on it. WinAndClaim takes over
 * a fight that is loading or running, repeats it if lost and ends with the reward taken, while
 * PlayAgain leads from there into the next battle. A second test copies the data folder right
 * after a knock-out and starts the game from that copy.
 */
#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "battle/InGameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/PlayState.h"
#include "drive/Controls.h"
#include "drive/Fight.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Time.h"
#include "platform/system/Prefs.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

using testing::IsSupersetOf;

constexpr float kLongestFight = 300;
// Levels count from 0, so the road up to and including this one has five of them.
constexpr int kBossLevel = 4;
constexpr int kMostTries = 3;

/// The road of a new player, by touches and the fight controls alone.
class CampaignRoad : public GameFixture {
 protected:
  /// Taps `wanted` as soon as it can be reached. Until then it follows the guidance, takes what is offered
  /// and closes whatever else comes up.
  void Reach(std::string_view wanted) {
    ClearTheWayTo(wanted);
    Tap(wanted);
  }

  // Leaves `wanted` untapped, so that a caller can first read a balance or choose another button.
  // Each glance makes at most one move and then reports false, which gives the next glance a fresh
  // list of controls.
  void ClearTheWayTo(std::string_view wanted) {
    constexpr float kGlance = 0.4f;
    const auto isClear = [&] {
      Wait(kGlance);
      const Reply state = Do("state");
      // Recorded before anything is tapped, so a dialog that this same glance closes is still
      // remembered.
      for (const char* kind : {"dialogs", "popups"}) seen.insert(state[kind].begin(), state[kind].end());
      const std::vector<ReachableControl> controls = ReachableControls();
      const auto offers = [&](std::string_view name) {
        return std::ranges::any_of(controls,
                                   [&](const ReachableControl& each) { return each.IsNamed(name); });
      };
      if (offers(wanted)) return true;
      const auto guided = std::ranges::find_if(controls, [](const ReachableControl& each) {
        return each.path.find("guideLifted") != std::string::npos;
      });
      // The search runs over kWaysOn and not over the controls, so the order of that list decides:
      // with CloseAd and OnBack both on the screen, CloseAd is tapped.
      const auto way = std::ranges::find_if(kWaysOn, offers);
      if (guided != controls.end()) {
        Do("tap " + guided->path);
      } else if (way != kWaysOn.end()) {
        Do(fmt::format("tap {}", *way));
        // The list holds plain char pointers. One side has to be a string_view for the text to be
        // compared and not the addresses.
        if (*way == std::string_view("OnClickUnlock") && IsOpen("AdCard")) WatchVideo();
      }
      return false;
    };
    WaitFor(isClear, wanted);
  }

  void WaitForFight() {
    WaitFor([] { return IsFightOn(); }, "a fight", 30);
  }

  // There may be no battle at all between two fights, hence the null check. A battle that is
  // already decided does not count as on.
  static bool IsFightOn() {
    const InGameManager* battle = InGameManager::Existing();
    return battle && battle->isFighting && !battle->isEndBattle;
  }

  /// The bot plays until one team has fallen.
  void Fight() {
    WaitForFight();
    Do("bot on");
    // Time stands still when the team has fallen and a revival is offered, so the wait ends on
    // either outcome and FightToTheEnd looks which one it was.
    driver.WaitUntil([] { return InGameManager::I().isEndBattle || Time::Scale() == 0; }, kLongestFight);
    Do("bot off");
  }

  // No bot plays here, and a decided battle is not accepted as an end: the caller goes on to
  // answer the offer of a revival.
  void StandStillUntilBeaten() {
    WaitForFight();
    ASSERT_TRUE(driver.WaitUntil([] { return Time::Scale() == 0; }, kLongestFight));
  }

  /// A video brings the team back if it falls. False when that was not enough.
  bool FightToTheEnd() {
    Fight();
    if (IsOpen("PopupRevive")) {
      ReviveByVideo();
      Fight();
    }
    return !InGameManager::I().Player()->isDead();
  }

  void WinAndClaim() {
    for (int tries = 1; !FightToTheEnd(); ++tries) {
      // Two lost attempts lead to a replay, and the third fails the test.
      ASSERT_LT(tries, kMostTries) << "the level is too hard for a new player";
      PlayAgain("OnReplay");
    }
    ClearTheWayTo("btnX2");
    Tap("OnNoThank");
  }

  void ReviveByVideo() {
    Tap("btnRevive");
    WatchVideo();
  }

  void Confirm() {
    Tap("btnPlay");
    if (IsOpen("AdCard")) Tap("CloseAd");
    // The old battle must be gone first, or its manager could be taken for that of the next fight.
    WaitFor([] { return !InGameManager::Existing(); }, "the last battle to be left");
    // The comma expression closes the ad and yields false, so the wait goes on until the fight
    // itself is there.
    WaitFor([this] { return IsOpen("AdCard") ? (Tap("CloseAd"), false) : IsFightOn(); }, "the next fight",
            30);
  }

  void PlayAgain(std::string_view button) {
    Reach(button);
    Confirm();
  }

  int Stars() {
    int stars = 0;
    for (int level = 0; level <= kBossLevel; ++level) {
      for (int star = 0; star < GameConfig::STARS_PER_LEVEL; ++star) {
        stars += Saved().GetStarLevel(level, 0, 0, star);
      }
    }
    return stars;
  }

  /// In the order of preference.
  static constexpr std::array kWaysOn{"CloseAd",     "OnTapShade",    "cardItem/btnFree", "OnSpinFree",
                                      "ButtonClose", "OnClickUnlock", "OnClose",          "OnNo",
                                      "OnOK",        "OnBack",        "OnCloseUpgrade",   "Close"};

  /// Every dialog and popup that has come up on the way.
  std::set<std::string> seen;
};

TEST_F(CampaignRoad, FromTheFirstLaunchPastTheFirstBoss) {
  Tap("InitGame");
  WinAndClaim();
  Reach("OnHome");
  WaitFor("MenuView");
  EXPECT_TRUE(ConfigDataManager::Hero(0).getUnlocked());
  // The opening fight unlocks the first hero but counts as neither a level nor a star.
  EXPECT_EQ(Saved().TotalLevel(), 0);
  EXPECT_EQ(Stars(), 0);

  // The guidance leads through the hero's first upgrade to the map.
  Reach("OnSelectLevel:0");
  EXPECT_EQ(ConfigDataManager::Hero(0).getLevel(), 1);
  Confirm();
  StandStillUntilBeaten();
  Tap("btnNoThank");
  ClearTheWayTo("OnReplay");
  EXPECT_EQ(Saved().TotalLevel(), 0);

  PlayAgain("OnReplay");
  StandStillUntilBeaten();
  ReviveByVideo();
  for (int level = 0; level <= kBossLevel; ++level) {
    // Level 0 needs no new start: its fight is already running again after the revival above, and
    // WinAndClaim takes it over.
    if (level > 0) PlayAgain("onward/btnNext");
    WinAndClaim();
    ASSERT_EQ(Saved().TotalLevel(), level + 1);
  }

  ClearTheWayTo("OnReplay");
  // Read once the way is clear, so that gems from the popups before it are already in the balance.
  // The replay itself must add none.
  const int gemsBeforeReplay = Saved().diamond();
  PlayAgain("OnReplay");
  EXPECT_EQ(PlayState::I().LevelSelected(), kBossLevel);
  WinAndClaim();
  Reach("OnHome");
  EXPECT_EQ(Saved().diamond(), gemsBeforeReplay);
  EXPECT_THAT(seen, IsSupersetOf({"PopupLuckyCard", "PopupFreeSpin", "PopupLose", "RatingDialog",
                                  "PopupUnlockNewFeature"}));

  Reach("OnStartGame");
  EXPECT_THAT(seen, testing::Contains("PopupTalent")) << "the menu leads to the first talent";
  Tap("OnNextStory");
  Reach("OnRewardStar");
  const int gemsBeforeStars = Saved().diamond();
  Tap("OnClaimFree:0");
  Wait(3);
  EXPECT_GT(Saved().diamond(), gemsBeforeStars);

  // Reads everything afresh at each call, so the second call sees what the restarted game has
  // loaded.
  const auto progress = [this] {
    return std::tuple(Saved().brell(), Saved().diamond(), Saved().TotalLevel(), Stars(),
                      Saved().TalentTicket.Get(), Saved().piggyBankData.isScore,
                      Prefs::GetString("com.rewardstar.data_0"));
  };
  const auto before = progress();
  driver.Quit();
  Tap("InitGame");
  ClearTheWayTo("OnStartGame");
  EXPECT_EQ(progress(), before);
}

TEST_F(CampaignRoad, AGameKilledAfterTheKnockOutKeepsTheWin) {
  StartAtMenu();
  EnterFight(driver, GameMode::VERSUS, {0}, {3});
  Fight();
  Wait(1);

  // What is on the disk at this moment is all that a killed game leaves.
  const TempFolder remains;
  // Copied while the game still runs, so nothing that quitting might write can get into the copy.
  std::filesystem::copy(folder.Path(), remains.Path());
  driver.Quit();
  driver.Options().engine.dataFolder = remains.Path();
  StartAtMenu();
  EXPECT_EQ(Saved().TotalLevel(), 1);
  EXPECT_TRUE(Saved().GetCompletedLevel(0, 0, 0));
  EXPECT_GE(Stars(), 2);
  // The game has to stop before `remains` goes out of scope, because it is running on that folder.
  driver.Quit();
}

}  // namespace
}  // namespace ink
