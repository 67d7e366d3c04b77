/*
 * Keeps the choice of fight and the progress of a run across scene loads. Menus set the mode and
 * opponents, OnPlay confirms them, and after the battle one of the reset or clear methods ends the
 * run and stores the next screen. OnLevelFinishedLoading announces that screen once the main scene
 * is up. The list of beaten opponents links the draws: it excludes repeats and tells when a
 * survival run is at its last fight.
 */
#include "battle/match/GameManager.h"

#include "battle/match/ReviewFlow.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/SceneIndex.h"
#include "core/save/DataManager.h"
#include "platform/base/Random.h"
#include "platform/system/Device.h"
#include "platform/system/Prefs.h"

namespace ink {
namespace {

constexpr int kSurvivalOpponents = 5;
/// The sharpest AI row outside the boss event.
constexpr int kTopAiLevel = ConfigAI::kHighestLevel - 1;
constexpr int kTutorialAiLevel = 3;
constexpr int kLeastLadderAiLevel = 5;
constexpr std::array<int, TournamentData::kPlayedRounds> kTournamentAiLevels{5, 14, 24, kTopAiLevel};
constexpr std::array kNewHeroes{20, 21, 22};
constexpr int kGemPacks = 5;

std::string NewHeroKey(int heroId) { return "com.gaskel.newhero." + std::to_string(heroId); }

void ReplaceUnknownHero(StoredInt& slot, int replacement) {
  // The first test skips both lookup and write when the slot already holds the replacement, as an
  // empty reserve slot does.
  if (slot != replacement && !ConfigDataManager::I().configHeroData.Contains(slot)) slot = replacement;
}

}  // namespace

INK_COMPONENT(GameManager);

void GameManager::OnCreate() {
  Scenes::Loaded().Subscribe(this, [this](int scene) { OnLevelFinishedLoading(scene); });
}

void GameManager::OnLevelFinishedLoading(int scene) {
  // The exchange empties viewParams, so a later load passes null, while defaultViewIndex keeps its
  // value until someone changes it.
  if (scene == SceneIndex::MainScene)
    OnMenusLoaded.Raise(defaultViewIndex, std::exchange(viewParams, nullptr));
}

void GameManager::Init(const std::function<void()>& callback) {
  defaultViewIndex = ViewIndex::MenuView;
  // Comes before the checks below, so that the hero put back in slot 1 is checked too.
  ReturnParkedHero();
  // Slot 1 falls back to hero 0, whereas an unknown hero in a reserve slot leaves it empty.
  if (player != kEmpty) ReplaceUnknownHero(player, 0);
  ReplaceUnknownHero(player2, kEmpty);
  ReplaceUnknownHero(player3, kEmpty);
  if (callback) callback();
  if (DataManager::I().saveData.ratingCounter == 0) Review().InitRateUs();
}

void GameManager::SetNPCThisLevel() {
  PlayState& state = PlayState::I();
  const NPCLevelGroup& chapter =
      ConfigDataManager::I().configBattleMap.npcLevelGroups.at(state.MapSelected());
  const NPCLevelNode& level = chapter.npcLevelNodes.at(state.LevelSelected());
  npc = level.npc;
  npc2 = level.npc2;
  npc3 = level.npc3;
}

void GameManager::RandomNewEnemy() {
  std::vector<int> candidates;
  for (int id = 0; id < ConfigDataManager::I().configFighterNPC.Count(); ++id) {
    // Leaves out the row numbered like the player's hero and the opponents already beaten in this
    // run.
    if (id != player && std::ranges::count(arcadeLastEnemy, id) == 0) candidates.push_back(id);
  }
  // If no candidate is left, `at` throws std::out_of_range.
  npc = candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
  SetEnemyAI();
}

void GameManager::RandomMap() { map = Random::Range(0, ConfigDataManager::I().configBattleMap.Count()); }

void GameManager::NextEnemy() {
  // Recorded before the draw, or the opponent just beaten could come up again.
  arcadeLastEnemy.push_back(npc);
  DrawNextFight();
}

void GameManager::DrawNextFight() {
  RandomNewEnemy();
  RandomMap();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

bool GameManager::CheckEndSurvivalMode() const {
  // With four of five opponents beaten, the fifth is the one being fought. This relies on
  // NextEnemy having recorded each earlier win.
  return std::ssize(arcadeLastEnemy) == kSurvivalOpponents - 1;
}

// Half the campaign progress, so level number 31 gives row 15.
void GameManager::SetEnemyAI() { enemyAILv = std::clamp(GetTotalLevel() / 2, 0, kTopAiLevel); }

int GameManager::GetEnemyAILevel() const {
  // Tested before the mode, so a tutorial has its fixed row whatever mode is set.
  if (PlayState::I().isTutorial) return kTutorialAiLevel;
  switch (gameMode) {
    case GameMode::EVENT_HELVIK: return ConfigAI::kHighestLevel;
    // The ladder has a floor: a beginner whose enemyAILv is 1 still meets row 5.
    case GameMode::PVP: return std::clamp(enemyAILv, kLeastLadderAiLevel, kTopAiLevel);
    case GameMode::TOURNAMENT: {
      const int round = DataManager::I().tournamentData.roundCurrent;
      // Rounds 0 to 3 take rows 5, 14, 24 and the top one; a later round uses enemyAILv.
      return round < TournamentData::kPlayedRounds ? kTournamentAiLevels.at(round) : enemyAILv;
    }
    default: return enemyAILv;
  }
}

void GameManager::OnPlay() {
  // These two modes draw their opponent here, which also refreshes the AI level. Versus keeps the
  // chosen npc and needs only the level.
  if (gameMode == GameMode::ARCADE || gameMode == GameMode::SURVIVAL) RandomNewEnemy();
  if (gameMode == GameMode::VERSUS) SetEnemyAI();
  OnSwitchView.Raise(ViewIndex::PrepareFightView);
}

void GameManager::EndRun() {
  currentHP = 0;
  totalBonus = 0;
  arcadeLastEnemy.clear();
}

void GameManager::ResetNewMatch() {
  // The run must end first, as the draw skips whoever is still on the beaten list.
  EndRun();
  DrawNextFight();
}

void GameManager::ResetVernusMatch() {
  // Draws nothing, so the opponents and stage already set stay for the next fight.
  EndRun();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu() {
  EndRun();
  defaultViewIndex = ViewIndex::SelectMapView;
}

void GameManager::ClearToMenu(ViewIndex viewIndex, ViewParamsPtr params) {
  EndRun();
  defaultViewIndex = viewIndex;
  // Held until OnLevelFinishedLoading hands it to the shell.
  viewParams = std::move(params);
}

bool GameManager::IsNewHero(int idHero) const {
  // The badge needs all three: a listed hero, no record of having been shown, and a hero still
  // locked. The list comes first, so other ids cost no lookup.
  return std::ranges::count(kNewHeroes, idHero) > 0 && Prefs::GetInt(NewHeroKey(idHero)) == 0 &&
         !ConfigDataManager::Hero(idHero).getUnlocked();
}

void GameManager::OnDoneShowNewHero(int idHero) {
  Prefs::SetInt(NewHeroKey(idHero), 1);
  Prefs::Save();
}

bool GameManager::isHasX2Gem() {
  for (int pack = 0; pack < kGemPacks; ++pack) {
    // The keys run from "packgemx20" to "packgemx24", and one stored 1 is enough.
    if (Prefs::GetInt("packgemx2" + std::to_string(pack)) == 1) return true;
  }
  return false;
}

bool GameManager::isWeekend() {
  const DayOfWeek today = Device::LocalNow().Weekday();
  return today == DayOfWeek::Saturday || today == DayOfWeek::Sunday;
}

void GameManager::RateAndReview() { Review().RateAndReview(); }

ReviewFlow& GameManager::Review() {
  // Added to this node on first use, then reused by every later call.
  if (!review_) review_ = GetNode().Add<ReviewFlow>();
  return *review_;
}

}  // namespace ink
