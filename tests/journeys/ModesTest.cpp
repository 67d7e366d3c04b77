/*
 * Plays whole fights in three modes, a tournament, a ladder and a boss event, and checks what
 * wins, losses and interruptions do to gems, points, lives and the team. Modes holds the shared
 * steps: enter a view, get through the dialog before the fight, then force the end with Win or
 * Lose. Its subclasses add how their mode is opened and read. Gem gains are measured against a
 * balance taken beforehand, and a restart in the middle of a flow shows what was already saved.
 * Two tests at the end check plain rules without the fixture.
 */
#include <array>

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/TournamentRounds.h"
#include "core/time/CurrentUser.h"
#include "drive/Controls.h"
#include "fight/BaseCharacter.h"
#include "progression/event/EventPoints.h"
#include "progression/heroes/Team.h"
#include "progression/ladder/FLeaderBoardManager.h"
#include "progression/pvp/PvpRules.h"
#include "support/GameFixture.h"

namespace ink {
namespace {

// Limit in seconds for waits that span scene changes; Win doubles it for the knock-out.
constexpr float kLongScene = 30;

class Modes : public GameFixture {
 protected:
  void SetUp() override {
    StartAtMenu();
    Saved().MapCurrent = 1;
    Do("set OnBuyPackRemoveAds 1");
    // A ladder fight costs 10 lives, and one test enters three in a row.
    CurrentUser::main().lifeSystem.AddLife(100);
  }

  void Enter(std::string_view button, std::string_view view) {
    Tap(button);
    WaitFor(view);
  }

  void AwaitFight() {
    WaitFor([] { return InGameManager::Existing() && InGameManager::I().isFighting; }, "the fight",
            kLongScene);
  }

  /// Through the pre-fight dialog.
  void StartFight(std::string_view button) {
    Enter(button, "BoosterDialog");
    Tap("OnNext");
    AwaitFight();
  }

  /// The bot fights; each opponent is one blow from falling, which keeps the fight short and its end sure.
  void Win(std::string_view popup) {
    Do("bot on");
    // The check also changes the fight: on each poll it fetches the current opponent, so those who
    // step in later are weakened too. The guard on HP above 1 keeps a foe already at 0 from being
    // brought back to life.
    const auto isDecided = [] {
      BaseCharacter& foe = *InGameManager::I().NPC();
      if (foe.HP() > 1) foe.SetHP(1);
      return InGameManager::I().isEndBattle;
    };
    WaitFor(isDecided, "the knock-out", 2 * kLongScene);
    Do("bot off");
    WaitFor(popup, kLongScene);
  }

  void Lose(std::string_view then) {
    // With the revivals used up, the loss is final and no chance to go on gets in the way.
    InGameManager::I().RebornCounter = InGameManager::sMaxReborn;
    Do("debug LoseGame");
    WaitFor(then, kLongScene);
  }

  /// What has been gained once everything in flight has landed.
  int GemsSince(int before) {
    Wait(2.5f);
    return Saved().diamond() - before;
  }

  static int Lives() { return CurrentUser::main().lifeSystem.LifeCurrent(); }
};

class Tournament : public Modes {
 protected:
  void Open() { Enter("OnStartTournament", "TournamentView"); }

  void OpenFirstTime() {
    Open();
    ASSERT_TRUE(CanTap("OnCloseHelp"));
    Back();
    ASSERT_EQ(ViewName(), "TournamentView");
  }

  // Ends with the win popup still open, so that the caller may double the prize before leaving.
  // The opponent is compared before Win, because a win moves roundCurrent on.
  void WinRound() {
    StartFight("OnPlay");
    EXPECT_EQ(GameManager::I().npc, Bracket().rounds.at(Bracket().roundCurrent).nodes[1].CharId);
    Win("PopupWinTournament");
  }

  static const TournamentData& Bracket() { return Saved().tournamentData; }

  static std::vector<int> Draw() {
    std::vector<int> teams;
    for (const TournamentNodeData& team : Bracket().rounds[0].nodes) teams.push_back(team.CharId);
    return teams;
  }
};

TEST_F(Tournament, TheChampionIsPaidForEveryRoundAndGetsANewDraw) {
  OpenFirstTime();
  const std::vector<int> draw = Draw();
  for (const int gems : {30, 50, 70, 100}) {
    const int before = Saved().diamond();
    WinRound();
    if (gems == 50) {
      Tap("OnX2");
      WatchVideo();
    }
    EXPECT_EQ(GemsSince(before), gems == 50 ? 100 : gems);
    Enter("OnNext", "TournamentView");
  }

  // Taken after the four rounds, so the 400 measured below is the champion's 200 doubled by the
  // video, without the round prizes.
  const int before = Saved().diamond();
  Tap("OnX2Reward");
  WatchVideo();
  // The panel lingers for a second, in which the back key must not pay again.
  Back();
  EXPECT_EQ(GemsSince(before), 400);
  EXPECT_FALSE(CanTap("OnPlay"));
  Tap("OnRestart");
  EXPECT_TRUE(Shows("ROUND OF 16"));
  EXPECT_NE(Draw(), draw);
  EXPECT_EQ(Saved().TournamentTicket, GameConfig::MAX_TOURNAMENT_TICKET);
}

TEST_F(Tournament, ARunSurvivesARestartAndEndsWithItsFirstLoss) {
  OpenFirstTime();
  const std::vector<int> draw = Draw();
  const int before = Saved().diamond();
  WinRound();
  Restart();
  EXPECT_EQ(Saved().diamond() - before, 30);

  Open();
  EXPECT_TRUE(Shows("QUARTER-FINAL"));
  EXPECT_EQ(Draw(), draw);
  StartFight("OnPlay");
  Lose("TournamentView");
  EXPECT_TRUE(Shows("YOU LOSE"));
  EXPECT_EQ(GemsSince(before), 30);
  EXPECT_EQ(Bracket().roundCurrent, 0);
  EXPECT_NE(Draw(), draw);

  Back();
  WaitFor("ArenaView");
  EXPECT_EQ(GameManager::I().gameMode, GameMode::VERSUS);
}

TEST_F(Tournament, AFightCutShortByAQuitLeavesTheBracketAsItWas) {
  OpenFirstTime();
  const std::vector<int> draw = Draw();
  StartFight("OnPlay");
  Restart();
  Open();
  EXPECT_TRUE(Shows("ROUND OF 16"));
  EXPECT_EQ(Draw(), draw);
  WinRound();
  EXPECT_EQ(Bracket().roundCurrent, 1);
}

TEST_F(Tournament, ARoundWonIsPaidThoughTheGameEndsBeforeItsPopup) {
  OpenFirstTime();
  // The passes build on each other: the quit pass wins round 0 for 30 gems, the killed pass round
  // 1 for 50, and the mission count reaches 1 and then 2.
  for (const bool isKilled : {false, true}) {
    SCOPED_TRACE(isKilled ? "killed" : "quit");
    const int before = Saved().diamond();
    const int round = Bracket().roundCurrent;
    StartFight("OnPlay");
    Do("debug WinGame");
    Wait(1);
    if (isKilled) {
      // What is on the disk at this moment is all that a killed game leaves.
      const TempFolder remains;
      std::filesystem::copy(folder.Path(), remains.Path());
      // Quitting may still write to the folder, so the copy is made first and put back afterwards.
      // The folder is removed in between because copy without options fails on files that exist.
      driver.Quit();
      std::filesystem::remove_all(folder.Path());
      std::filesystem::copy(remains.Path(), folder.Path());
      StartAtMenu();
    } else {
      Restart();
    }
    EXPECT_EQ(Bracket().roundCurrent, round + 1);
    EXPECT_EQ(Saved().diamond() - before, TournamentRound::At(round).gems);
    EXPECT_EQ(Saved().GetDailyMission(TypeMission::TOURNAMENT).number, round + 1);
    Open();
  }
}

TEST_F(Tournament, TheChampionsGemsArePaidOnceThoughTheGameQuitsOnTheirPanel) {
  // Wins the rounds in the save alone, with no fights; the balance is read after them, which
  // leaves the 200 for the champion to be measured.
  for (int round = 0; round < TournamentData::kPlayedRounds; ++round) Saved().OnWinTournament();
  const int before = Saved().diamond();
  Open();
  Restart();
  Open();
  EXPECT_TRUE(CanTap("OnPlay"));
  EXPECT_EQ(GemsSince(before), 200);
}

class Ladder : public Modes {
 protected:
  static constexpr int kPicked = 6;
  // Stays locked in these tests; tapping it after kPicked must leave the pick as it is.
  static constexpr int kLocked = 30;
  using Slots = std::array<int, 4>;

  void SetUp() override {
    Modes::SetUp();
    ConfigDataManager::Hero(kPicked).setUnlocked();
    // Together with the next line this makes the team (0, 6, -1) with nobody parked.
    Team::Put(1, 0);
    Team::Put(2, kPicked);
  }

  void Open() { Enter("OnPVP", "PvpView"); }

  void PickAndFight() {
    WaitFor([this] { return CanTap("OnFight"); }, "the lobby");
    const int lives = Lives();
    Tap("OnFight");
    EXPECT_EQ(Lives(), lives - 10);
    // Back must not break off the search, for which the lives have already been taken.
    Back();
    WaitFor("PopupPvpChoseHero");
    Tap("OnButtonClick:" + std::to_string(kPicked));
    Tap("OnButtonClick:" + std::to_string(kLocked));
    AwaitFight();
    EXPECT_EQ(Do("state")["fight"]["player"]["id"], kPicked);
    EXPECT_EQ(GameManager::I().npc, FLeaderBoardManager::I().pvpNPCInfo()->heroId);
  }

  // The fourth entry is the hero parked while slot 1 is lent. A TeamSlots gives access to the
  // stored team and is no private copy, so a new one sees what others have written.
  static Slots TeamAndParked() {
    const TeamSlots team;
    return {team.player, team.player2, team.player3, team.playerCache};
  }

  static const PlayerInfo& Player() { return FLeaderBoardManager::I().pvpPlayerInfo; }
};

TEST_F(Ladder, AWinEarnsPointsAPlaceAndGems) {
  const Slots team = TeamAndParked();
  const int before = Saved().diamond();
  Open();
  PickAndFight();
  Win("PopupWinPVP");
  const InGameManager& battle = InGameManager::I();
  const int points = Formulas::PvpWinScore(battle.fightTime, battle.Player()->HP(), battle.Player()->MaxHP());
  EXPECT_EQ(GemsSince(before), 50);
  Tap("OnGetCoin");
  WatchVideo();
  EXPECT_EQ(GemsSince(before), 100);
  Enter("OnHome", "PvpView");

  EXPECT_NEAR(Player().score, points + 2, 1);
  // A score of 0 stands at place 5000, and one equal to the last ranked bot's at 5000 - 4949 = 51.
  EXPECT_NEAR(Player().pvpTop,
              5000 - 4949 * Player().score / FLeaderBoardManager::I().GetScoreOfLastRankedBot(), 1);
  EXPECT_TRUE(Shows("#" + std::to_string(Player().pvpTop)));
  EXPECT_EQ(TeamAndParked(), team);
}

TEST_F(Ladder, ALostLeftOrInterruptedFightEarnsNothingAndGivesTheTeamBack) {
  const Slots team = TeamAndParked();
  Open();
  PickAndFight();
  Lose("PvpView");
  EXPECT_EQ(TeamAndParked(), team);

  PickAndFight();
  Tap("OnPause");
  Enter("OnYes", "PvpView");
  EXPECT_EQ(TeamAndParked(), team);

  PickAndFight();
  // Quits in mid-fight; slot 1 must be given back on the next start, without a visit to the
  // ladder.
  Restart();
  EXPECT_EQ(TeamAndParked(), team);
  EXPECT_EQ(Player().score, 0);
}

TEST_F(Ladder, LendingSlotOneNeverLosesOrDoublesAHero) {
  PvpRules::LendFirstSlot(3);
  PvpRules::LendFirstSlot(4);
  // The second loan replaces 3 with 4 in slot 1 but leaves hero 0 parked; parking 3 instead would
  // lose hero 0.
  EXPECT_EQ(TeamAndParked(), (Slots{4, kPicked, -1, 0}));

  TeamSlots team;
  team.playerCache = team.player = TeamSlots::kEmpty;
  PvpRules::LendFirstSlot(3);
  team.ReturnParkedHero();
  // Slot 1 was empty when lent, so nobody comes back to it and hero 6 moves up from slot 2.
  EXPECT_EQ(TeamAndParked(), (Slots{kPicked, -1, -1, -1}));
}

TEST_F(Ladder, TheSearchAndTheTenSecondPickRunToTheirClocks) {
  const auto textOf = [](std::string_view path) {
    const std::vector<VisibleText> texts = VisibleTexts();
    const auto found =
        std::ranges::find_if(texts, [&](const auto& text) { return text.path.ends_with(path); });
    return found == texts.end() ? std::string() : found->text;
  };
  // Keeps a text when it differs from the one before, so several polls of the same text count
  // once.
  const auto record = [](std::vector<std::string>& seen, const std::string& text) {
    if (!text.empty() && (seen.empty() || seen.back() != text)) seen.push_back(text);
  };
  Open();
  WaitFor([this] { return CanTap("OnFight"); }, "the lobby");
  Tap("OnFight");
  std::vector<std::string> searched;
  float searchSeconds = 0;
  for (; !IsOpen("PopupPvpChoseHero") && searchSeconds < 10; searchSeconds += 0.1f) {
    record(searched, textOf("txtSearching"));
    Wait(0.1f);
  }
  EXPECT_GE(searchSeconds, 4.0f);
  EXPECT_LE(searchSeconds, 8.3f);
  ASSERT_GE(searched.size(), 11);
  EXPECT_LE(searched.size(), 25);
  EXPECT_EQ(searched[0], "Locking for");
  for (size_t step = 1; step < searched.size(); ++step) {
    // The dots run 1, 2, 3 and start over: step 3 gives 2 % 3 + 1 = 3, step 4 gives 3 % 3 + 1 = 1.
    EXPECT_EQ(searched[step], "Locking for " + std::string((step - 1) % 3 + 1, '.')) << step;
  }

  std::vector<std::string> counted;
  // The offset puts the samples at 0.25, 0.75 and so on, away from the moments when the number
  // changes, two to each second.
  Wait(0.25f);
  for (float second = 0.25f; second < 10; second += 0.5f, Wait(0.5f)) {
    ASSERT_TRUE(IsOpen("PopupPvpChoseHero")) << second;
    record(counted, textOf("imgCounDown"));
    if (second < 3) EXPECT_TRUE(Shows("???")) << second;
    if (second > 7) EXPECT_FALSE(Shows("???")) << second;
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_FALSE(IsOpen("PopupPvpChoseHero"));
}

TEST_F(Ladder, TooFewLivesLeadToTheirDialog) {
  // Leaves one life less than the 10 a fight costs; the amount added is negative.
  CurrentUser::main().lifeSystem.AddLife(9 - Lives());
  Open();
  Enter("OnFight", "PopupLife");
  EXPECT_EQ(Lives(), 9);
}

TEST_F(Ladder, TheNameIsPlainTextOfSixteenCharactersAndLasts) {
  Open();
  Tap("OnEditProfile");
  Tap("OnButtonClick:1");
  Tap("inputFieldName");
  Do("type <b>Ngô</b> the Unbeaten");
  Tap("OK");
  // The tags count as typed characters: 3 + 3 + 4 for the marked name and 6 for " the U" make 16,
  // with the accented letter counted as one although UTF-8 stores it in two bytes.
  EXPECT_TRUE(Shows("<b>Ngô</b> the U"));

  Restart();
  Do("open SettingView");
  Tap("OnEditProfile");
  Tap("OK");
  EXPECT_EQ(Player().name, "<b>Ngô</b> the U");
  EXPECT_EQ(Player().iconLevel, 1);
}

class BossEvent : public Modes {
 protected:
  static constexpr int kBoss = 36;

  void Open() { Enter("OnEventHelvik", "EventHelvikView"); }
};

TEST_F(BossEvent, ALostFightPaysForItsDamageAtOnceAndCoinsOnlyForAWholeVideo) {
  const int coins = Saved().brell();
  // The boss would fell a new hero before the first blow lands.
  const HeroDataRecord& hero = ConfigDataManager::Hero(0);
  // Ranks come before levels, because a hero's rank caps the level it can reach.
  for (int rankUps = 0; rankUps < hero.MaxRank_CanUp; ++rankUps) hero.OnUpRank();
  while (hero.getLevel() < hero.MaxLevel - 1) hero.AddLevel();
  Open();
  StartFight("OnFight");
  int& damage = InGameManager::I().totalDameAttackToHelvik;
  Do("bot on");
  // A real blow has to be counted first; the total is then overwritten with a known figure.
  WaitFor([&] { return damage > 0; }, "a blow on the boss", kLongScene);
  Do("bot off");
  damage = 450000;
  Lose("PopupEndGameEventHelvik");
  // Half of 900000 damage earns half of the 98 points above the minimum: 2 + 49 = 51.
  EXPECT_EQ(Saved().HelvikPoint, 51);
  Tap("OnGetCoin");
  SkipVideo();
  Tap("OnGetCoin");
  WatchVideo();
  Enter("OnHome", "EventHelvikView");
  Restart();
  EXPECT_EQ(Saved().HelvikPoint, 51);
  EXPECT_EQ(Saved().brell() - coins, 2000);
}

TEST_F(BossEvent, PointsAreSpentInFourWaysAndOfferedWhenShort) {
  const int coins = Saved().brell();
  const int gems = Saved().diamond();
  Saved().HelvikPoint = 1219;
  Open();
  for (const char* ware : {"OnBuyCoin", "OnBuyGem", "OnBuyFragment"}) Tap(ware);
  EXPECT_EQ(GemsSince(gems), 200);
  EXPECT_EQ(Saved().brell() - coins, 1000);
  EXPECT_EQ(Saved().GetFragment(kBoss), 1);

  Enter("OnUnlockHelvik", "MessageWithOptionDialog");
  // The three wares cost 220 together, 1219 - 220 = 999, too little for the hero. The offer's
  // points less the hero's price then come to -900, which leaves 99.
  EXPECT_EQ(Saved().HelvikPoint, 999);
  Tap("OnOption");
  Tap("OnTakeOffer");
  Enter("OnUnlockHelvik", "PopupUnlock");
  EXPECT_TRUE(ConfigDataManager::Hero(kBoss).getUnlocked());
  EXPECT_EQ(Saved().HelvikPoint, 99);
  Tap("OnBack");
  WaitFor([this] { return CanTap("OnBuyFragment"); }, "the shop");
  EXPECT_FALSE(CanTap("OnUnlockHelvik"));
}

TEST_F(BossEvent, AFightCutShortByAQuitPaysNothingAndTheEventGoesOn) {
  Saved().HelvikPoint = 40;
  // This object follows the save across the restart, while the array below keeps plain numbers to
  // compare with.
  const TeamSlots team;
  const std::array<int, 3> before{team.player, team.player2, team.player3};
  Open();
  StartFight("OnFight");
  Restart();
  EXPECT_EQ(Saved().HelvikPoint, 40);
  EXPECT_EQ((std::array<int, 3>{team.player, team.player2, team.player3}), before);
  Open();
  EXPECT_TRUE(Shows("40"));
  StartFight("OnFight");
  Lose("PopupEndGameEventHelvik");
  EXPECT_EQ(Saved().HelvikPoint, 42);
}

TEST(ModeRules, EventPointsRunFromTwoToAHundred) {
  // The cases fit 2 + damage * 98 / 900000, rounded down and capped at 100: 9183 gives 0.9999 and
  // so no extra point, 9184 gives 1.00003 and so one. The last damage fits an int, but its product
  // with 98 would not fit 32 bits.
  for (const auto& [damage, points] :
       {std::pair{0, 2}, {9183, 2}, {9184, 3}, {899999, 99}, {2000000000, 100}}) {
    EXPECT_EQ(EventPoints(damage), points) << damage;
  }
}

TEST(ModeRules, LaterLadderLevelsAreLikelier) {
  std::array<int, GameConfig::LEVELS_PER_MAP> rolls{};
  for (int roll = 0; roll < PvpRules::kLevelRolls; ++roll)
    ++rolls.at(static_cast<size_t>(PvpRules::LevelOfRoll(roll)));
  // The counts add up to 105 rolls, so the first level comes up once in 105 and the last 13 times;
  // at() would throw for a level outside the fifteen.
  EXPECT_EQ(rolls, (std::array{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13}));
}

}  // namespace

}  // namespace ink
