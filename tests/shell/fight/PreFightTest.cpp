/*
 * Drives the dialog shown before a fight, and the versus screen that follows it, through their
 * buttons. Most tests call Offer to set the mode and cursor and open the dialog, tap their way on,
 * and then read lives, cursor, difficulty, boosters or scene nodes. Match, PlayState, Lives and
 * Saved are shared state, so a test has to set the values it relies on before the tap that uses
 * them.
 */
#include <algorithm>

#include "core/match/SceneIndex.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "shell/fight/BoosterDialogParams.h"
#include "shell/fight/Boosters.h"
#include "shell/modes/Campaign.h"
#include "support/CampaignFixture.h"

namespace ink {
namespace {

using std::pair;
using testing::ElementsAre;
using EType = BoosterDialogParams::EType;

class PreFight : public CampaignFixture {
 protected:
  // The order matters: the mode comes first because the campaign and the ladder keep separate
  // cursors, and the opponents are set once mode, chapter and level are known. The closing wait
  // gives the dialog time to open before a test taps it.
  void Offer(GameMode mode, int chapter, int level, const DialogParams& params = {}) {
    Match().gameMode = mode;
    PlayState::I().MapSelected() = chapter;
    PlayState::I().LevelSelected() = level;
    Match().SetNPCThisLevel();
    DialogManager::Show(DialogIndex::BoosterDialog, params);
    Wait(0.4f);
  }
};

TEST_F(PreFight, EachModeHasItsCostAndItsBanner) {
  const struct {
    GameMode mode;
    int level, lives;
    const char* banner;
  } kCases[] = {{GameMode::VERSUS, 0, 5, "spineVS"},
                {GameMode::VERSUS, 4, 5, "spineBoss"},
                {GameMode::TOURNAMENT, 0, 9, "spineBoss"},
                {GameMode::EVENT_HELVIK, 0, 5, "spineBoss"},
                {GameMode::PVP, 14, 5, "spineVS"}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(ToString(each.mode));
    Lives().SetLifeCurrent(50);
    Offer(each.mode, 0, each.level);
    Tap("OnNext");
    WaitFor("PrepareFightView");
    Wait(0.6f);
    EXPECT_EQ(Lives().LifeCurrent(), 50 - each.lives);
    EXPECT_TRUE(Scenes::FindByName(each.banner));
    Open(ViewIndex::EmptyView);
  }
}

TEST_F(PreFight, WhileItIsOpenTheArenaThatTheVersusScreenStandsOnIsReadied) {
  // The campaign's map shows no arena.
  const Window window("", Window::Kind::Offscreen);
  Open(ViewIndex::SelectLevelView);
  // Counts the arena images whose texture exists and is no longer pending. It must be 0 with the
  // level list open and 3 once the dialog shows, one for each of the three layers.
  const auto onDevice = [] {
    int placed = 0;
    for (const char* name : {"backdrop_arena/far", "backdrop_arena/crowd", "backdrop_arena/near"}) {
      placed +=
          static_cast<int>(std::ranges::count_if(Sprites::Get(name).images, [](const SpriteImage& image) {
            return image.plain.texture && !image.plain.texture->IsPending();
          }));
    }
    return placed;
  };
  EXPECT_EQ(onDevice(), 0);
  Offer(GameMode::VERSUS, 0, 0);
  EXPECT_EQ(onDevice(), 3);
}

TEST_F(PreFight, TheVersusScreenFieldsTheTeamsThatTheModeAllows) {
  const struct {
    GameMode mode;
    // Slots two and three are filled in every row. An empty leader slot therefore leaves two
    // heroes in VERSUS, while PVP and EVENT_HELVIK field one a side in spite of the full team.
    int leader;
    size_t heroes, opponents;
  } kCases[] = {{GameMode::VERSUS, 0, 3, 3},
                {GameMode::VERSUS, TeamSlots::kEmpty, 2, 3},
                {GameMode::PVP, 0, 1, 1},
                {GameMode::EVENT_HELVIK, 0, 1, 1}};
  for (const auto& each : kCases) {
    SCOPED_TRACE(ToString(each.mode));
    Match().gameMode = each.mode;
    Match().player = each.leader;
    Match().player2 = 1;
    Match().player3 = 2;
    PlayState::I().MapSelected() = 0;
    PlayState::I().LevelSelected() = 0;
    Match().SetNPCThisLevel();
    Open(ViewIndex::PrepareFightView);
    // Each fighter who stands there is named under his figure.
    const auto named = [&](std::string_view side) {
      const auto texts = Do("ui")["texts"];
      return static_cast<size_t>(std::ranges::count_if(texts, [&](const auto& text) {
        return std::string(text["path"]).find(side) != std::string::npos;
      }));
    };
    EXPECT_EQ(named("/p1UIs/"), each.heroes);
    EXPECT_EQ(named("/p2UIs/"), each.opponents);
    Open(ViewIndex::EmptyView);
  }
}

TEST_F(PreFight, ATournamentPreviewsTheStageThatItIsFoughtOn) {
  Offer(GameMode::TOURNAMENT, 3, 0);
  // Chapter index 3 has to give both the preview picture scene3/view and, after the fight has
  // loaded, the node Stage3.
  EXPECT_EQ(Scenes::FindByName("preview")->Find("stage")->Get<Image>()->sprite, &Sprites::Get("scene3/view"));
  Tap("OnNext");
  WaitFor([] { return Scenes::Current() == SceneIndex::Battle; }, "the battle");
  EXPECT_TRUE(Scenes::FindByName("Stage3"));
}

TEST_F(PreFight, TheArenaStartsABeatenBossTeamAsTheLastLevelOfItsChapter) {
  Reach(2, 3);
  Lives().SetLifeCurrent(50);
  Open(ViewIndex::ArenaView);
  Tap("OnToggle:2");
  Tap("btnPreBoss");
  Tap("OnNext3vs3");
  WaitFor("BoosterDialog");
  Tap("OnNext");
  WaitFor("PrepareFightView");
  // The boss team of the first chapter is its last level, index 14, and costs the usual 5 lives:
  // 50 becomes 45.
  EXPECT_EQ(Cursor(), pair(0, 14));
  EXPECT_THAT(Campaign::Opponents(0, 14), ElementsAre(Match().npc, Match().npc2, Match().npc3));
  EXPECT_EQ(Lives().LifeCurrent(), 45);
}

TEST_F(PreFight, HardNeedsAnEasyWinAndSevenLives) {
  // Progress stands at level 1, so that level has not been won yet and the tap on dif 1 must leave
  // dif at 0. Level 0 below has been won.
  Reach(0, 1);
  Offer(GameMode::VERSUS, 0, 1);
  Tap("OnBtnDif:1");
  EXPECT_EQ(Match().dif, 0);

  Offer(GameMode::VERSUS, 0, 0);
  // Six lives are one short of the price. Dif 1 is accepted, but OnNext opens PopupLife above the
  // dialog and takes nothing.
  Lives().SetLifeCurrent(6);
  Tap("OnBtnDif:1");
  Tap("OnNext");
  EXPECT_THAT(Dialogs(), ElementsAre("BoosterDialog", "PopupLife"));
  EXPECT_EQ(Lives().LifeCurrent(), 6);
  // The first Back closes the popup and keeps dif at 1; the second closes the dialog itself, which
  // sets dif back to 0.
  Back();
  EXPECT_EQ(Match().dif, 1);
  Back();
  EXPECT_EQ(Match().dif, 0);
}

TEST_F(PreFight, AReplayShowsAndRestoresTheLevelJustPlayed) {
  Reach(0, 3);
  Offer(GameMode::VERSUS, 0, 3, BoosterDialogParams{.eType = EType::REPLAY, .PrevLevel = 2, .PrevMap = 0});
  // Taken before the taps, to compare with the opponents on the versus screen. The same three must
  // return, though their order may differ.
  const std::vector met{Match().npc, Match().npc2, Match().npc3};
  EXPECT_TRUE(Shows("1-3"));
  Tap("OnBtnDif:1");
  Tap("OnNext");
  Tap("CloseAd");
  WaitFor("PrepareFightView");
  EXPECT_EQ(Cursor(), pair(0, 2));
  EXPECT_EQ(Match().dif, 1);
  EXPECT_THAT(met, testing::UnorderedElementsAre(Match().npc, Match().npc2, Match().npc3));
}

TEST_F(PreFight, TheWayBackToTheMapIsFree) {
  Lives().SetLifeCurrent(1);
  Offer(GameMode::VERSUS, 0, 14, BoosterDialogParams{.eType = EType::NEXT, .isBackToWorldMap = true});
  Tap("OnNext");
  WaitFor("SelectMapView");
  // One life would not pay for a fight, so reaching the map with it intact shows that nothing was
  // charged.
  EXPECT_EQ(Lives().LifeCurrent(), 1);
}

TEST_F(PreFight, TheBattleWaitsForAnInterstitialToClose) {
  Reach(2, 0);
  Offer(GameMode::VERSUS, 2, 0);
  Tap("OnNext");
  ASSERT_TRUE(IsOpen("AdCard"));
  // Six seconds with the ad still open must not start the battle; closing it does.
  Wait(6);
  EXPECT_EQ(Scenes::Current(), SceneIndex::MainScene);
  Tap("CloseAd");
  WaitFor([] { return Scenes::Current() == SceneIndex::Battle; }, "the battle");
}

TEST_F(PreFight, BoostersComeFromVideosOrForGems) {
  Reach(2, 0);
  Offer(GameMode::VERSUS, 0, 0);
  Tap("AdsBoost:0");
  SkipVideo();
  EXPECT_FALSE(Match().BoostPower);
  Wait(1);
  Tap("AdsBoost:0");
  WatchVideo();
  EXPECT_TRUE(Match().BoostPower);
  EXPECT_FALSE(CanTap("AdsBoost:0"));
  Back();

  // The price is 70 gems. With 69 the booster is refused and Back returns to the purchase dialog;
  // with 70 it is granted and none are left.
  Saved().saveData.diamond = 69;
  DialogManager::Show(DialogIndex::BuyBoosterDialog, BuyBoosterParams{BoosterType::HP});
  Tap("OnGem");
  EXPECT_FALSE(Match().BoostHp);
  Back();
  Saved().saveData.diamond = 70;
  Tap("OnGem");
  EXPECT_TRUE(Match().BoostHp);
  EXPECT_EQ(Saved().diamond(), 0);
  EXPECT_THAT(Dialogs(), ElementsAre("BoosterDialog"));

  DialogManager::Show(DialogIndex::BuyBoosterDialog, BuyBoosterParams{BoosterType::KI});
  Tap("OnVideo");
  WatchVideo();
  EXPECT_TRUE(Match().BoostKi);
  EXPECT_THAT(Dialogs(), ElementsAre("BoosterDialog"));
}

}  // namespace
}  // namespace ink
