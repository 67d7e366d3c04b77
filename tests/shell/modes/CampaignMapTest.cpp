/*
 * Walks the campaign's two level screens, the map and the list, as a player would, and checks
 * cursor, messages, locks and rewards. Reach sets the progress before a screen is opened, and
 * Cursor gives the chapter and level as a pair counted from 0, while the screens count from 1: (0,
 * 0) is shown as 1-1. Both suite names stand for the same fixture.
 */
#include "economy/extras/StarTrack.h"
#include "gui/widgets/TutorialView1.h"
#include "support/CampaignFixture.h"

namespace ink {
namespace {

using std::pair;
using testing::ElementsAre;
using CampaignMap = CampaignFixture;
using LevelList = CampaignFixture;

TEST_F(CampaignMap, ANewPlayerHasOneLevelAndIsSentBackFromTheRest) {
  Open(ViewIndex::SelectMapView);
  EXPECT_EQ(Cursor(), pair(0, 0));
  EXPECT_TRUE(Shows("1/15"));
  EXPECT_TRUE(CanTap("OnSelectLevel:0"));
  EXPECT_FALSE(CanTap("OnSelectLevel:1"));

  Tap("OnSelectDif:1");
  EXPECT_THAT(Dialogs(), ElementsAre("MessageDialog"));
  EXPECT_EQ(Match().dif, 0);
  Back();

  // The locked chapter can be looked at, which shows 2-1, but the message's button leads back to
  // 1-1, the one open level.
  Tap("OnGotoMap:1");
  WaitFor("MessageWithOptionDialog");
  EXPECT_TRUE(Shows("2-1"));
  Tap("OnOption");
  EXPECT_TRUE(Shows("1-1"));
  EXPECT_EQ(Cursor(), pair(0, 0));
}

TEST_F(CampaignMap, HardOpensTheChaptersThatEasyHasLeftBehind) {
  Reach(3, 2);
  Open(ViewIndex::SelectMapView);
  EXPECT_EQ(Cursor(), pair(3, 2));
  // Moving from chapter 3 to chapter 2 keeps level index 2. Picking dif 0 again must not reset it.
  Tap("OnGotoMap:2");
  Wait(1);
  Tap("OnSelectDif:0");
  EXPECT_EQ(Cursor(), pair(2, 2)) << "the difficulty already shown keeps the cursor";

  Tap("OnSelectDif:1");
  // Dif 1 has progress of its own: here just the first level is open, so the cursor drops from 2
  // to 0.
  EXPECT_EQ(Cursor(), pair(2, 0));
  EXPECT_FALSE(CanTap("OnSelectLevel:1"));
  Tap("OnSelectLevel:0");
  Back();
  Wait(0.4f);
  EXPECT_TRUE(CanTap("OnSelectLevel:1")) << "the dialog has gone back to Easy, and the map with it";
}

TEST_F(CampaignMap, ComingFromTheLadderLeavesItsCursorAlone) {
  Reach(0, 3);
  Match().gameMode = GameMode::PVP;
  // Read while the mode is PVP, because the cursor depends on the mode. Opening the map and
  // choosing a level must move the campaign's cursor alone.
  const auto ladder = Cursor();
  Open(ViewIndex::SelectMapView);
  Tap("OnSelectLevel:2");
  EXPECT_EQ(Cursor(), pair(0, 2));
  Match().gameMode = GameMode::PVP;
  EXPECT_EQ(Cursor(), ladder);
}

TEST_F(CampaignMap, GuidanceLeadsFromTheFirstLevelToTheVersusScreen) {
  TutorialView1::Schedule("SelectMapView");
  TutorialView1::Schedule("BoosterDialog");
  Open(ViewIndex::SelectMapView);
  Wait(0.3f);
  // While the guidance points at the level, other buttons are blocked. They must answer again on
  // the later visit, when the guidance is done.
  EXPECT_FALSE(CanTap("OnRewardStar"));
  Tap("OnSelectLevel:0");
  Wait(0.5f);
  EXPECT_FALSE(CanTap("AdsBoost:0"));
  Tap("OnNext");
  WaitFor("PrepareFightView");

  Open(ViewIndex::SelectMapView);
  EXPECT_TRUE(CanTap("OnRewardStar"));
  EXPECT_TRUE(CanTap("OnSelectLevel:0"));
}

TEST_F(CampaignMap, StarRewardsPayOnceAndPremiumOnesAfterTheOffer) {
  Reach(1, 2);
  Open(ViewIndex::SelectMapView);
  const int gems = Saved().diamond();
  // Closes a dialog if the tap opened one, then gives the payment two seconds. It copes with both
  // a paying tap and a repeated one.
  const auto claim = [this](std::string_view button) {
    Tap(button);
    if (!Dialogs().empty()) Back();
    Wait(2);
  };
  Tap("OnRewardStar");
  EXPECT_FALSE(CanTap("OnClaimFree:1"));
  claim("OnClaimFree:0");
  claim("OnClaimFree:0");
  EXPECT_EQ(Saved().diamond(), gems + 70);
  EXPECT_TRUE(StarTrack::IsRewardWaiting(1));

  // The first tap on a premium reward brings the offer and pays nothing. The next pays 140 and the
  // repeat nothing, so the total is 70 + 140 = 210 above the start.
  Tap("OnCollect:0");
  Tap("OnOption");
  EXPECT_EQ(Saved().diamond(), gems + 70);
  claim("OnCollect:0");
  claim("OnCollect:0");

  // Starting again shows that the gems and the claimed rewards were saved.
  Restart();
  EXPECT_EQ(Saved().diamond(), gems + 70 + 140);
  EXPECT_FALSE(StarTrack::IsRewardWaiting(1));
  EXPECT_TRUE(Saved().rewardStar[1].isUnlockEspen);
  EXPECT_FALSE(Saved().rewardStar[0].isUnlockEspen);
}

TEST_F(LevelList, StartsOnTheFirstChapterAndLeadsToTheStoryScreen) {
  Open(ViewIndex::SelectLevelView);
  EXPECT_TRUE(Shows("CHAPTER 1 - EASY"));
  Tap("OnPlayLevel:1");
  EXPECT_TRUE(Shows("This level hasn't unlocked!"));
  Back();

  // An id that belongs to no hero has to fall back to hero 0 when the story screen opens.
  Saved().saveData.lastHeroChoose = 999;
  Tap("OnLevelSelected");
  WaitFor("StoryModeView");
  EXPECT_EQ(Saved().saveData.lastHeroChoose, 0);
  Tap("Grom");
  EXPECT_TRUE(Shows("GROM hasn't unlocked!!"));
  Back();
  Tap("OnChangeDifficult");
  Tap("OnSelectDifficult:3");
  EXPECT_TRUE(Shows("You must win the EASY difficulty level first!"));
  Back();
  Tap("StartGame");
  EXPECT_THAT(Dialogs(), ElementsAre("BoosterDialog"));
}

TEST_F(LevelList, ALateChapterShowsAndPlaysItsOwnLevels) {
  Reach(12, 3);
  PlayState::I().MapSelected() = 12;
  Open(ViewIndex::SelectLevelView);
  EXPECT_TRUE(Shows("13-1"));
  Tap("OnSelectLevel:2");
  EXPECT_THAT(Dialogs(), ElementsAre("BoosterDialog"));
  EXPECT_EQ(Cursor(), pair(12, 2));
}

}  // namespace
}  // namespace ink
