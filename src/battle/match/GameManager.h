#pragma once

#include <functional>
#include <map>
#include <vector>

#include "battle/match/Formulas.h"
#include "battle/match/PVPReward.h"
#include "core/heroes/HeroDataRecord.h"
#include "core/heroes/RandomPicks.h"
#include "core/heroes/TeamSlots.h"
#include "core/match/PlayState.h"
#include "core/match/ViewIndex.h"
#include "core/match/ViewParams.h"
#include "core/save/StoredProgress.h"
#include "platform/base/Event.h"
#include "platform/scene/SingletonMono.h"

namespace ink {

struct CharacterInfo;
class ReviewFlow;

/// The match state that outlives scene loads, and the formulas that menus and fights share.
///
/// The menus write here what the next fight is, the battle reads it, and whoever ends the battle names the
/// screen that follows. It knows no screen: the shell subscribes to its three events. The team comes from
/// `TeamSlots`, the weighted draws from `RandomPicks`; the pictures and colours of ranks are in `RankArt`.
class GameManager : public SingletonMono<GameManager>, public TeamSlots, public RandomPicks {
 public:
  /// The start-up step, after the saved data. Gives slot 1 back its hero if a borrowed fight was cut short.
  void Init(const std::function<void()>& callback = {});

  // Opponents.
  /// Takes the three opponents of the level under the campaign cursor.
  void SetNPCThisLevel();
  /// Draws an opponent whom this arcade or survival run has not met.
  void RandomNewEnemy();
  void RandomMap();
  /// Counts the present opponent as beaten, and draws the next with a new stage.
  void NextEnemy();
  /// True while the last opponent of a survival run is being fought.
  bool CheckEndSurvivalMode() const;
  void SetEnemyAI();
  /// The position of the AI row that the computer fights by.
  int GetEnemyAILevel() const;

  // Starting and leaving a fight.
  /// Confirms the fight and opens the versus screen.
  void OnPlay();
  /// Starts a new arcade or survival run.
  void ResetNewMatch();
  /// For the campaign's replay and next level.
  void ResetVernusMatch();
  /// Both end the run and name the screen that follows the battle: the campaign map, or the one given.
  void ClearToMenu();
  void ClearToMenu(ViewIndex viewIndex, ViewParamsPtr params = nullptr);

  // The campaign and its rewards.
  /// The number of the furthest level reached on Easy.
  int GetTotalLevel() const;
  static int GetLevelCurrent(int level, int map) { return Formulas::LevelNumber(level, map); }
  bool isLevelBoss(int level) const;
  bool isFinalBoss(int level) const;
  int GetCoinReward(int level, int map) const;
  int GetGemReward(int level, int map) const;
  /// Hero fragments.
  int GetHeroReward(int level, int map) const;
  /// The coins of a single-fight mode.
  int GetBrelleReward() const;
  /// Takes the battle's seconds and the hit points of the player's active fighter. Counts the achievement.
  PVPReward GetPvpWinReward(float fightTime, int hp, int maxHP);

  // Hero figures.
  /// What the hero's own features, and every unlocked hero's shared ones, add to `baseValue`.
  float GetValueBonus(int idHero, float baseValue, HeroOption option);
  /// Call it when a hero's level changes.
  void InvalidateCache() { cachedGlobalBonuses_.clear(); }
  float CalculateCritValue(int rank, int level, int heroId, bool isHero);
  CritFigures OnGetCrit(int heroId, int level, bool isHero);
  /// At the hero's highest rank and level.
  CritFigures OnGetCritMax(int heroId);
  /// At the hero's next rank and first level.
  CritFigures OnGetCritNextRank(int heroId);
  /// The hero's stat sheet, loaded once. Throws `ContentError` when it is missing.
  static const CharacterInfo& GetCharacterInfor(int id);
  int CalculateTotalPower(int rankuped, int heroId, int level);
  /// Announces and stores the power of this team when it has changed. Negative ids are empty slots.
  void CheckPower(int id1, int id2, int id3);
  int GetTotalPowerSaved() const { return teamPower_; }

  // Badges, offers and the review.
  bool IsNewHero(int idHero) const;
  void OnDoneShowNewHero(int idHero);
  static bool isHasX2Gem();
  static bool isWeekend();
  void RateAndReview();

  GameMode& gameMode = PlayState::I().gameMode;
  GameDifficult gameDifficult = GameDifficult::EASY;
  /// The campaign's difficulty: 0 for Easy, anything else for Hard.
  StoredInt dif{StoredProgress::kDifficultyKey};
  /// The opponents, as rows of the computer fighters' table; -1 for an absent one.
  int npc = 0;
  int npc2 = 0;
  int npc3 = 0;
  /// The stage of the single-fight modes.
  int map = 0;
  int enemyAILv = 0;
  /// The rank of the hero in a trial fight.
  int rankPlayerTest = 0;
  /// Bought for the next fight, whose fighters clear them.
  bool BoostPower = false;
  bool BoostHp = false;
  bool BoostKi = false;
  bool isInGamePlay = false;

  /// The hit points that a survival run carries into its next fight; 0 for none.
  int currentHP = 0;
  /// The opponents beaten in this run, oldest first.
  std::vector<int> arcadeLastEnemy;
  /// The result of the last arcade or survival fight; a perfect win is one without a scratch.
  bool isWin = false;
  bool isPrefectWin = false;
  /// The coins that this run's perfect wins have added up to.
  int totalBonus = 0;

  /// The screen that opens when the menus have loaded, and its parameters, which are handed over once.
  ViewIndex defaultViewIndex = ViewIndex::MenuView;
  ViewParamsPtr viewParams;

  /// The menus have loaded: switch to this screen, then lift the loading cover.
  Event<ViewIndex, ViewParamsPtr> OnMenusLoaded;
  /// Switch to this screen.
  Event<ViewIndex> OnSwitchView;
  /// The team's former power, and the change.
  Event<int, int> OnPowerChange;

 private:
  void OnCreate() override;
  void OnLevelFinishedLoading(int scene);
  ReviewFlow& Review();
  void DrawNextFight();
  void EndRun();
  bool IsCompleted(int level, int map) const;
  bool IsBossMode() const;
  int BossGrade() const;
  float GlobalBonus(HeroOption option);
  CritFigures CritAt(int rank, int level, int heroId, bool isHero);

  Handle<ReviewFlow> review_;
  StoredInt teamPower_{"com.quorl.team.power", 0, Flush::Now};
  std::map<HeroOption, float> cachedGlobalBonuses_;
};

}  // namespace ink
