/*
 * Plays battles through the fixture's commands, taps and waits, then compares the fight, the
 * screens and the saved data with what is expected. The BattleRules tests need no battle and call
 * plain functions with figures on either side of a limit. The others open a fight, bring about an
 * ending or a change, and let time pass before they look. Restart has two uses here: it separates
 * the cases of a loop, and it shows which values were really stored.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "battle/Outcome.h"
#include "battle/camera/CameraFxHandle.h"
#include "core/config/ChapterStage.h"
#include "core/config/ConfigDataManager.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"
#include "platform/input/Input.h"
#include "platform/system/Prefs.h"
#include "services/local/LocalAnalytics.h"
#include "support/BattleFixture.h"

namespace ink {
namespace {

using testing::ElementsAre;
using BattleScene = BattleFixture;

TEST(BattleRules, ChaptersFindTheirStage) {
  // The chapter number is not simply cut to a range: 9 keeps its own number, 10 falls back to 2,
  // and 20 shares stage 9 with chapter 9.
  for (const auto& [chapter, stage] : {std::pair{-1, 0}, {9, 9}, {10, 2}, {12, 1}, {14, 8}, {20, 9}}) {
    EXPECT_EQ(StageOfChapter(chapter), stage) << chapter;
  }
}

TEST(BattleRules, StarsAndTalentSlotsTurnAtTheirLimits) {
  EXPECT_THAT(Outcome::Stars(179, 51, 100), ElementsAre(true, true, true));
  // Both limits are strict. A figure of 179 with 51 of 100 earns all three stars, while exactly
  // 180 and exactly half lose the last two.
  EXPECT_THAT(Outcome::Stars(180, 50, 100), ElementsAre(true, false, false));
  // Either figure is enough alone, 4 in the first or 2 in the second. One short in both, 3 and 1,
  // earns nothing.
  EXPECT_FALSE(Outcome::EarnsTalentSlot(3, 1));
  EXPECT_TRUE(Outcome::EarnsTalentSlot(4, 0));
  EXPECT_TRUE(Outcome::EarnsTalentSlot(0, 2));
}

TEST(BattleRules, TheCameraKeepsThePlayerInViewAndTheViewOnTheStage) {
  const MapBounds stage{-500, 500, 330, -27};
  const Vec2 half{160, 90};
  // The camera aims midway between the fighters, (-40 + 80) / 2 = 20, and takes its height from
  // the third argument.
  EXPECT_EQ(CameraFxHandle::TargetPoint({-40, 0}, {80, 0}, {0, 43}, half, stage), Vec2(20, 43));
  // The midpoint would be 200, but a view reaching 160 to each side would then start at 40 and
  // lose the player at 0. At 155 it starts at -5.
  EXPECT_EQ(CameraFxHandle::TargetPoint({0, 0}, {400, 0}, {0, 43}, half, stage).x, 155);
  // The midpoint is -470. At -360 the left edge of the view lies at -520, 20 beyond the stage.
  EXPECT_EQ(CameraFxHandle::TargetPoint({-490, 0}, {-450, 0}, {-360, 43}, half, stage).x, -360);
  // A view 320 wide cannot fit a stage 100 wide, so the two limits contradict each other and the
  // right one wins: -90 + 160 = 70, 20 beyond the stage's edge at 50.
  EXPECT_EQ(CameraFxHandle::TargetPoint({0, 0}, {0, 0}, {0, 43}, half, {-50, 50, 330, -27}).x, -90);
}

TEST_F(BattleScene, TheCameraZoomsOutAsTheFightersPart) {
  Spar();
  const CameraFxHandle& camera = CameraFxHandle::I();
  // The zoom follows the distance in a straight line from 150 to 420: at 285 it is (285 - 150) /
  // (420 - 150) = 0.5 of the way.
  for (const auto& [apart, share] : {std::pair{150.0f, 0.0f}, {285.0f, 0.5f}, {420.0f, 1.0f}}) {
    Hero().SetPosition({-apart / 2, 0});
    Foe().SetPosition({apart / 2, 0});
    // The camera needs time to reach its new size, so it is measured after a pause.
    Wait(1.5f);
    EXPECT_NEAR(camera.OrthographicSize(),
                Lerp(camera.orthographicSizeMin, camera.orthographicSizeMax, share), 1);
  }
}

TEST_F(BattleScene, AHeroWhoRunsAsAnOpponentFallsStops) {
  Spar();
  Do("pad -1 0");
  Wait(0.1f);
  Foe().SetHP(0);
  // Taken right after the opponent's health is emptied. The pad is still held, so a hero who kept
  // running would be far from here a second later.
  const float x = Hero().Position().x;
  Wait(1);
  EXPECT_NEAR(Hero().Position().x, x, 5);
}

TEST_F(BattleScene, PauseHoldsTheFightThroughTheHelpScreen) {
  Begin();
  Do("pad 1 0");
  Tap("OnPause");
  // A copy of the whole fight state, compared after an attack, a key press and a visit to the help
  // screen, none of which may leave a trace in it.
  const Reply held = Do("state")["fight"];
  Do("press ATK");
  Input::SetKey(Key::Q, true);
  Tap("OnHelp");
  Tap("OnClose");
  WaitFor([&] { return CanTap("OnResume"); }, "the pause screen");
  EXPECT_EQ(Do("state")["fight"], held);

  // The first Back resumes the fight, which the advancing clock proves, and the second pauses it
  // again.
  Back();
  Wait(0.3f);
  EXPECT_EQ(ViewName(), "EmptyView");
  EXPECT_GT(Battle().fightTime, held["time"].get<float>());
  Back();
  EXPECT_EQ(ViewName(), "PauseView");
}

TEST_F(BattleScene, GapsInTheTeamAreClosedOnlyForTheFight) {
  Match().gameMode = GameMode::ARCADE;
  // An empty slot holds -1. Here the leading slot is the empty one, so the fight must move the
  // other two forward.
  Match().player = -1;
  Match().player2 = 4;
  Match().player3 = 7;
  GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
  WaitFor([] { return InGameManager::Existing() && Battle().isFighting; }, "the fight");
  EXPECT_THAT(Slots(), ElementsAre(4, 7, -1));
  Tap("OnSelect");
  EXPECT_THAT(Slots(), ElementsAre(7, 4, -1));

  // The stored team still has its gap: neither the closing up nor the switch made during the fight
  // may reach it.
  Restart();
  EXPECT_THAT(Slots(), ElementsAre(-1, 4, 7));
}

TEST_F(BattleScene, ALentSlotReturnsHoweverTheFightIsLeft) {
  // Each ending leaves the fight by a different path, and every one must put the lent first slot
  // back.
  const std::vector<std::pair<std::string, Action>> endings{
      {"PVP", [&] { Do("debug LoseGame"); }},
      {"PVP", [] { Outcome::Forfeit(); }},
      // As the victory popup does: it returns the hero itself, before the scene ends.
      {"PVP", [] { Match().ReturnParkedHero(), Outcome::Forfeit(); }},
      {"TRANING", [&] { Do("debug WinGame"); }},
      {"TRANING", [] { Outcome::Forfeit(); }},
  };
  Match().player2 = 1;
  for (const auto& [mode, leave] : endings) {
    // Hero 6 takes the first slot for this fight, and the check below makes sure of that. Without
    // it an unchanged team would pass for a restored one.
    Do("fight " + mode + " 6 3");
    ASSERT_EQ(Hero().currentCharInfo().charId, 6);
    leave();
    WaitForMenus();
    EXPECT_THAT(Slots(), ElementsAre(0, 1, -1)) << mode;
    // The cache must be empty again, or a later start would restore a hero from it.
    EXPECT_EQ(Match().playerCache, -1) << mode;
  }
}

TEST_F(BattleScene, TheBracketIsSavedAtTheKnockOut) {
  Do("fight TOURNAMENT 0 3");
  Do("debug WinGame");
  // The wait is far too short for the victory screens, so the advance has to be stored at the
  // knock-out itself.
  Wait(0.1f);
  Restart();
  EXPECT_EQ(Saved().tournamentData.ERoundCurrent(), ETounamentRound::Round_1_8);

  Begin("TOURNAMENT 0 3");
  Tap("OnPause");
  // Leaving through the pause screen counts as a defeat in the bracket.
  Tap("OnExit");
  Restart();
  EXPECT_EQ(Saved().tournamentData.ERoundCurrent(), ETounamentRound::Lose);
}

TEST_F(BattleScene, ATournamentResultIsReportedForTheRoundThatWasFought) {
  // Reads the local analytics file, which holds one JSON report per line, and keeps the level and
  // status of the tournament reports in the order written.
  const auto reports = [this] {
    std::vector<std::pair<std::string, std::string>> found;
    std::ifstream file(folder.Path() / LocalAnalytics::kFileName);
    for (std::string line; std::getline(file, line);) {
      const auto report = nlohmann::json::parse(line);
      if (report["name"] != "winrate_tournament") continue;
      found.emplace_back(report["parameters"]["level"], report["parameters"]["status"]);
    }
    return found;
  };
  Begin("TOURNAMENT 0 3");
  Do("debug WinGame");
  WaitFor("PopupWinTournament");
  Restart();
  Begin("TOURNAMENT 0 3");
  // With the revivals used up, the defeat is final and no offer holds up the way to the menus.
  Battle().RebornCounter = InGameManager::sMaxReborn;
  Do("debug LoseGame");
  WaitForMenus();
  using Report = std::pair<std::string, std::string>;
  // The win has already moved the bracket on to Round_1_8, yet its report must name Round_1_16,
  // where it was fought.
  EXPECT_THAT(reports(), ElementsAre(Report{"Round_1_16", "win"}, Report{"Round_1_8", "lose"}));
}

TEST_F(BattleScene, ACampaignWinIsSecuredOnceAtTheKnockOut) {
  Saved().LevelCurrent = 4;
  const int slots = Saved().talentData.upgradeSlot;
  Do("fight VERSUS 0 3");
  EXPECT_FALSE(Foe().LockUltraSkill);
  Do("debug WinGame");
  Wait(0.1f);
  // The end is announced again by hand, to the battle and to its interface. The talent slot and
  // the mission count below may still rise by one only.
  Battle().EndFight(true);
  InGameGUI::I().ActEndFight(true);
  EXPECT_EQ(Saved().GetCacheLevelWin().level, 4);
  EXPECT_EQ(Saved().talentData.upgradeSlot, slots + 1);
  EXPECT_EQ(Saved().GetDailyMission(TypeMission::STORY_MODE_NORMAL).number, 1);

  // The start sequence was cut short, and must not come back to life.
  Wait(5);
  EXPECT_FALSE(CanTap("OnPause"));
  EXPECT_TRUE(Shows("YOU WIN"));
}

TEST_F(BattleScene, AFirstWinBringsTheWheelAfterABossAndTheCardsElseAndAReplayNeither) {
  struct Case {
    int level;
    bool isReplay;
    const char* first;
  };
  // Level 9 stands for a boss level and 8 for an ordinary one. Marking the level as completed
  // beforehand turns the same win into a replay.
  for (const auto& [level, isReplay, first] :
       {Case{9, false, "PopupFreeSpin"}, Case{8, false, "PopupLuckyCard"}, Case{9, true, "PopupWin"},
        Case{8, true, "PopupWin"}}) {
    SCOPED_TRACE(testing::Message() << "level " << level << (isReplay ? ", replayed" : ""));
    Saved().LevelCurrent = level;
    if (isReplay) Saved().SetCompletedLevel(level, 0, 0);
    Begin("VERSUS 0 3");
    Do("debug WinGame");
    WaitFor([this] { return !Popups().empty(); }, "the first popup", 10);
    EXPECT_EQ(Popups().at(0), first);
    Restart();
  }
}

TEST_F(BattleScene, AnEarlyFirstWinOffersALockedEarlyHeroBeforeTheVictory) {
  Do("set OnBuyPackRemoveAds 1");
  // Each win is claimed when the menus next open, so every case takes a level of its own.
  struct Case {
    int level;
    bool areUnlocked;
    const char* next;
  };
  // Each refusal misses one condition: at level 1 the heroes are already owned, and level 5 is no
  // longer early.
  for (const auto& [level, areUnlocked, next] :
       {Case{2, false, "PopupUnlockHeroByAds"}, Case{1, true, "PopupWin"}, Case{5, false, "PopupWin"}}) {
    SCOPED_TRACE(testing::Message() << "level " << level << (areUnlocked ? ", heroes 1 and 6 owned" : ""));
    Saved().LevelCurrent = level;
    for (const int hero : {1, 6})
      Prefs::SetInt(ConfigDataManager::Hero(hero).saveKey + "unlock", areUnlocked ? 1 : 0);
    ASSERT_EQ(ConfigDataManager::Hero(6).getUnlocked(), areUnlocked);
    Begin("VERSUS 0 3");
    Do("debug WinGame");
    WaitFor("PopupLuckyCard");
    Tap("left/cardItem/btnFree");
    Wait(3);
    Tap("OnBack");
    Tap("OnClose");
    WaitFor(next);
    // The victory waits for the offer to close.
    if (std::string_view(next) != "PopupWin")
      EXPECT_THAT(Popups(), testing::Not(testing::Contains("PopupWin")));
    Restart();
  }
}

TEST_F(BattleScene, ACampaignFightIsCountedAtItsKnockOutWonOrLost) {
  // The figures are the daily count for normal, the daily count for hard, and the achievement for
  // normal. They are compared as differences, so what an earlier case added does not matter.
  const auto counts = [] {
    DataManager& data = Saved();
    return std::tuple(data.GetDailyMission(TypeMission::STORY_MODE_NORMAL).number,
                      data.GetDailyMission(TypeMission::STORY_MODE_HARD).number,
                      data.GetAchievement(TypeMission::STORY_MODE_NORMAL)->number);
  };
  struct Case {
    int dif;
    const char* ending;
    std::tuple<int, int, int> added;
  };
  // A defeat counts like a win. At difficulty 1 just the hard mission moves, and the achievement
  // stays as it was.
  for (const auto& [dif, ending, added] :
       {Case{0, "LoseGame", {1, 0, 1}}, Case{1, "LoseGame", {0, 1, 0}}, Case{1, "WinGame", {0, 1, 0}}}) {
    SCOPED_TRACE(testing::Message() << ending << " at difficulty " << dif);
    Match().dif = dif;
    const auto [easy, hard, achieved] = counts();
    Begin("VERSUS 0 3");
    Battle().RebornCounter = InGameManager::sMaxReborn;
    Do(std::string("debug ") + ending);
    Wait(0.1f);
    const auto [easyAfter, hardAfter, achievedAfter] = counts();
    EXPECT_EQ(std::tuple(easyAfter - easy, hardAfter - hard, achievedAfter - achieved), added);
    Restart();
  }
}

TEST_F(BattleScene, AKnockOutBehindTheLeavingCoverDecidesNothing) {
  Begin("VERSUS 0 3");
  Tap("OnPause");
  Tap("OnExit");
  // The exit is already under way when the hero falls. No result popup may follow, and time must
  // run at its usual speed again.
  Hero().OnDead();
  WaitForMenus();
  EXPECT_THAT(Popups(), testing::IsEmpty());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleScene, ASurvivalRunBringsTheNextOpponent) {
  Begin("SURVIVAL 0 3");
  // A handle rather than a reference, because the fallen opponent is destroyed and the handle then
  // tests false.
  const Handle<BaseCharacter> first = Foe();
  Hero().SetTraining(true);
  Do("debug WinGame");
  WaitFor([&] { return !first; }, "the fallen opponent to go");
  EXPECT_FALSE(Battle().isEndBattle);
  EXPECT_THAT(Match().arcadeLastEnemy, ElementsAre(3));
  // The hero must be turned to the newcomer, or he would go on facing a fighter who no longer
  // exists.
  EXPECT_EQ(&Hero().Opponent(), &Foe());
  EXPECT_NE(Foe().stateID(), StateID::NullStateID);
}

TEST_F(BattleScene, TheDebugPanelNeedsItsSwitch) {
  EXPECT_FALSE(CanTap("OnToggleDebug"));
  driver.Options().switches.debugOptions = true;
  // The changed switch is put to the test after a restart; before it the button could not be
  // tapped.
  Restart();
  Do("debug WinGame");
  const int gems = Saved().diamond();
  Tap("OnToggleDebug");
  Tap("OnDebugAction:CheatCoin");
  EXPECT_EQ(Saved().diamond(), gems + 99999999);
}

}  // namespace
}  // namespace ink
