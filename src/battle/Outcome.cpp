/*
 * Settles a fight's result and leads the player out of it. `Secure` writes to the saved data by
 * game mode and opens no view, while the `Leave` functions and `Forfeit` clear the match first and
 * then change the scene. The mode and difficulty come from `GameManager`, the campaign cursor from
 * `PlayState` and the fighter from `InGameManager`, so the checks must run while that fight is
 * still set up.
 */
#include "battle/Outcome.h"

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "core/save/TournamentRounds.h"
#include "fight/BaseCharacter.h"
#include "gui/views/ViewManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink::Outcome {
namespace {

constexpr float kSpeedStarSeconds = 180;
constexpr int kLastOpeningLevel = 3;
constexpr int kLastOpeningMap = 1;
constexpr char kTournamentLocation[] = "PopupWinTournament";

void SecureCampaignWin() {
  PlayState& state = PlayState::I();
  // The tutorial's win has no level to credit.
  if (state.isTutorial) return;
  const InGameManager& battle = InGameManager::I();
  const BaseCharacter& player = *battle.Player();
  DataManager::I().CacheLevelWin({
      .level = state.LevelSelected(),
      .map = state.MapSelected(),
      .dif = GameManager::I().dif,
      .isWin = true,
      .isStars = Stars(battle.fightTime, player.HP(), player.MaxHP()),
  });
  if (IsFirstWin() && EarnsTalentSlot(state.LevelSelected(), state.MapSelected())) {
    DataManager::I().AddSlotTalentUpgrade();
  }
}

void Count(TypeMission mission) {
  DataManager::I().UpdateDailyMission(mission, 1);
  DataManager::I().CountAchievement(mission);
}

/// Won or lost, the fight counts for the daily tasks and the achievements.
void CountCampaignFight() {
  // Difficulty 0 adds to the daily mission and the achievement; any other adds to the daily
  // mission alone.
  if (GameManager::I().dif == 0) return Count(TypeMission::STORY_MODE_NORMAL);
  DataManager::I().UpdateDailyMission(TypeMission::STORY_MODE_HARD, 1);
}

void SecureTournamentFight(bool isWin) {
  DataManager& data = DataManager::I();
  Count(TypeMission::TOURNAMENT);
  // The report names the round that was fought, which the bracket is about to leave.
  FirebaseAnalyticsManager::I().winrateTournament(isWin ? "win" : "lose");
  if (!isWin) return data.OnLoseTournament();
  // Paid with the step up the bracket, so that a game that ends before the popup has both or neither.
  const int gems = TournamentRound::At(data.tournamentData.roundCurrent).gems;
  // The gems are read before this call because it moves the bracket on: a win in round 1 pays
  // round 1's gems, not the next round's.
  data.OnWinTournament();
  data.AddDiamond(gems, kTournamentLocation);
}

void LeaveFor(ViewIndex view, ViewParamsPtr params = nullptr) {
  GameManager::I().ClearToMenu(view, std::move(params));
  InGameManager::ChangeScene();
}

}  // namespace

// Winning gives the first star, speed the second and health the third. Both limits are strict:
// 179.5 seconds with 50 of 100 HP gives {true, true, false}.
std::array<bool, GameConfig::STARS_PER_LEVEL> Stars(float fightTime, int hp, int maxHP) {
  const bool isQuick = fightTime < kSpeedStarSeconds;
  const bool isHale = hp > maxHP / 2;
  return {true, isQuick, isHale};
}

// Level 3 of map 1 gives false; level 4 of map 1 and level 1 of map 2 give true.
bool EarnsTalentSlot(int level, int map) { return level > kLastOpeningLevel || map > kLastOpeningMap; }

bool IsUnscathed() {
  const BaseCharacter& player = *InGameManager::I().Player();
  return player.AllRight() && player.HP() == player.MaxHP();
}

bool IsFirstWin() {
  PlayState& state = PlayState::I();
  return !DataManager::I().GetCompletedLevel(state.LevelSelected(), GameManager::I().dif,
                                             state.MapSelected());
}

// Call it once for each fight: a second call would count the missions and move the bracket again.
// Modes without a case here store nothing.
void Secure(bool isWin) {
  switch (GameManager::I().gameMode) {
    case GameMode::VERSUS:
      CountCampaignFight();
      if (isWin) SecureCampaignWin();
      return;
    case GameMode::TOURNAMENT: return SecureTournamentFight(isWin);
    default: return;
  }
}

// Records nothing itself, so the loss must already be stored, by `Secure` or by `Forfeit`.
void LeaveLostTournament() {
  LeaveFor(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(false));
}

void LeaveTrial() {
  // Read before the hero is returned, since that call changes who holds the slot.
  const int tried = GameManager::I().player;
  GameManager::I().ReturnParkedHero();
  LeaveFor(ViewIndex::ShopView, std::make_shared<ShopViewParams>(tried));
}

void Forfeit() {
  GameManager& match = GameManager::I();
  // Stands before the switch so that leaving the tutorial never loses a tournament round, whatever
  // the mode.
  if (PlayState::I().isTutorial) return LeaveFor(ViewIndex::MenuView);
  switch (match.gameMode) {
    case GameMode::TOURNAMENT: DataManager::I().OnLoseTournament(); return LeaveLostTournament();
    case GameMode::VERSUS:
      match.ClearToMenu();
      ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
      return InGameManager::ChangeScene();
    case GameMode::EVENT_HELVIK: return LeaveFor(ViewIndex::EventHelvikView);
    case GameMode::PVP: return LeaveFor(ViewIndex::PvpView);
    case GameMode::TRANING: match.ReturnParkedHero(); [[fallthrough]];
    case GameMode::ARCADE:
    case GameMode::SURVIVAL: return LeaveFor(ViewIndex::MenuView);
  }
}

}  // namespace ink::Outcome
