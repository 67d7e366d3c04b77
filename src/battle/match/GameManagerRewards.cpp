/*
 * Decides what a win pays and which levels count as boss fights. Campaign rewards hinge on
 * IsCompleted, which looks at the current difficulty, while mode and ladder rewards start from the
 * mode's config record or a fixed amount.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"

namespace ink {
namespace {

constexpr int kFirstWinGems = 20;
constexpr int kFirstWinFragments = 2;
constexpr int kLadderWinGems = 50;

}  // namespace

int GameManager::GetTotalLevel() const { return DataManager::I().TotalLevel(); }

bool GameManager::IsBossMode() const {
  return gameMode == GameMode::TOURNAMENT || gameMode == GameMode::EVENT_HELVIK;
}

bool GameManager::isLevelBoss(int level) const { return IsBossMode() || IsBossLevel(level); }
bool GameManager::isFinalBoss(int level) const {
  // Levels count from 0, so the last of a map is LEVELS_PER_MAP - 1.
  return IsBossMode() || level == GameConfig::LEVELS_PER_MAP - 1;
}

bool GameManager::IsCompleted(int level, int map) const {
  return DataManager::I().GetCompletedLevel(level, dif, map);
}

int GameManager::GetCoinReward(int level, int map) const {
  const FirebaseRemote& remote = FirebaseAnalyticsManager::instance().remote;
  return Formulas::CampaignCoins({remote.base_CoinWin(), remote.base_CoinMapWin(), remote.xCoin_Win()}, level,
                                 map, IsCompleted(level, map));
}

int GameManager::GetGemReward(int level, int map) const {
  // Pays only while the level is uncompleted at this difficulty, so ask before the win is
  // recorded; afterwards the answer is 0.
  return IsCompleted(level, map) ? 0 : kFirstWinGems;
}
int GameManager::GetHeroReward(int level, int map) const {
  return IsCompleted(level, map) ? 0 : kFirstWinFragments;
}

int GameManager::GetBrelleReward() const {
  const ConfigGameModeRecord* mode =
      ConfigDataManager::I().configGameMode.GetRecord(ConfigGameMode::KeyOf(gameMode, gameDifficult));
  // A mode and difficulty without a record pay nothing.
  if (!mode) return 0;
  if (gameMode != GameMode::SURVIVAL) return mode->reward;
  return Formulas::SurvivalCoins(mode->reward, static_cast<int>(arcadeLastEnemy.size()));
}

PVPReward GameManager::GetPvpWinReward(float fightTime, int hp, int maxHP) {
  // Each call counts towards the achievement, so call this once per won fight.
  DataManager::I().CountAchievement(TypeMission::PLAY_MODE_PVP);
  return {Formulas::PvpWinScore(fightTime, hp, maxHP), {{CurrencyType::GEM, kLadderWinGems, 0}}};
}

}  // namespace ink
