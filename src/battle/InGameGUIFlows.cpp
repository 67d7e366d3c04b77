/*
 * Carries a decided fight from the knock-out to whatever the mode opens next. `ActEndFight` lets
 * one call through, secures the outcome and starts the routine for a win or a loss. Both routines
 * show the loser and then the winner, and only then branch on the game mode. A first versus win
 * has extra stops for a bonus and a hero offer before the victory screen. `ResumeFight` reopens
 * the gate, so that a revived fight can end again.
 */
#include "battle/InGameGUI.h"
#include "battle/InGameManager.h"
#include "battle/Outcome.h"
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "fight/BaseCharacter.h"
#include "gui/Popup.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/PopupUnlockParams.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Random.h"
#include "services/ads/AdsManager.h"

// From the knock-out to the popup or screen that follows the battle.
namespace ink {
namespace {

constexpr float kWaitWinCamera = 3;
constexpr std::array kEarlyHeroes{6, 1};
constexpr int kTutorialHero = 0;
/// Early heroes are offered until the campaign has come this far.
constexpr int kLastOfferLevel = 3;

/// Arcade and survival runs end on the reward screen.
void ShowRunResult(bool isWin) {
  // Both flags are set before the switch, so that the reward view opens on the result of this run.
  // A loss never counts as perfect, whatever `IsUnscathed` would say.
  GameManager::I().isWin = isWin;
  GameManager::I().isPrefectWin = isWin && Outcome::IsUnscathed();
  ViewManager::SwitchView(ViewIndex::RewardView);
}

}  // namespace

void InGameGUI::ActEndFight(bool isPlayerWin) {
  // Tests and sets the flag in one go, so a second call leaves before it can store another outcome
  // or start a second flow.
  if (std::exchange(hasEnded_, true)) return;
  menuBtn->SetActive(false);
  // Leaving now would throw away a fight that is decided.
  if (pausePVP) pausePVP->GetNode().Destroy();
  startShowDeadOne = false;
  // Done before the routine starts, so the outcome does not wait for the 2 x 3 = 6 seconds of
  // camera shots.
  Outcome::Secure(isPlayerWin);
  StartRoutine(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

void InGameGUI::ResumeFight() {
  hasEnded_ = false;
  // Undoes the zero scale from `ShowLoserThenWinner`. The pause button stays off until the new
  // start sequence switches it on.
  tfControl->SetScale(1);
}

Routine InGameGUI::ShowLoserThenWinner(bool isPlayerWin) {
  tfControl->SetScale(0);
  // The order puts the loser first: a player's win gives {false, true}, so P2 is shown and then
  // P1.
  for (const bool showsPlayer : {!isPlayerWin, isPlayerWin}) {
    FightCamera& camera = InGameManager::I().GetCamera();
    showsPlayer ? camera.ShowP1(0) : camera.ShowP2(0);
    co_await Seconds(kWaitWinCamera);
  }
  HideAll();
}

Routine InGameGUI::ActPlayerWin() {
  co_await ShowLoserThenWinner(true);
  switch (GameManager::I().gameMode) {
    case GameMode::VERSUS: co_await VersusWinFlow(); break;
    case GameMode::TRANING:
      AdsManager::I().ShowIS("TRANING_Win");
      Outcome::LeaveTrial();
      break;
    case GameMode::TOURNAMENT: DialogManager::I().ShowPopupWinTournament(); break;
    case GameMode::PVP:
      AdsManager::I().ShowIS("PVP_Win");
      OpenPopup("PopupWinPVP");
      break;
    case GameMode::EVENT_HELVIK: HandleEventHelvikEnd(); break;
    case GameMode::ARCADE:
    case GameMode::SURVIVAL: ShowRunResult(true); break;
  }
}

Routine InGameGUI::ActNPCWin() {
  co_await ShowLoserThenWinner(false);
  switch (GameManager::I().gameMode) {
    case GameMode::VERSUS: ViewManager::I().ShowLose(); break;
    case GameMode::TRANING: Outcome::LeaveTrial(); break;
    case GameMode::TOURNAMENT:
      AdsManager::I().ShowIS("TOURNAMENT_Lose");
      Outcome::LeaveLostTournament();
      break;
    case GameMode::PVP:
      AdsManager::I().ShowIS("PVP_Lose");
      Outcome::Forfeit();
      break;
    case GameMode::EVENT_HELVIK: HandleEventHelvikEnd(); break;
    case GameMode::ARCADE:
    case GameMode::SURVIVAL: ShowRunResult(false); break;
  }
}

void InGameGUI::HandleEventHelvikEnd() const {
  AdsManager::I().ShowIS("EVENT_HELVIK");
  OpenPopup("PopupEndGameEventHelvik");
}

Routine InGameGUI::VersusWinFlow() {
  // A repeated win skips both branches and goes straight to the victory screen.
  if (Outcome::IsFirstWin() && PlayState::I().isTutorial) {
    co_await ShowUnlockPopup(kTutorialHero, false);
  } else if (Outcome::IsFirstWin()) {
    const bool isBoss = GameManager::I().isLevelBoss(PlayState::I().LevelSelected());
    const Handle<Popup> bonus = OpenPopup(isBoss ? "PopupFreeSpin" : "PopupLuckyCard");
    // An empty handle, as after a missing template, ends the wait at once. Without that test the
    // flow would reach through null.
    co_await Until([bonus] { return !bonus || !bonus->GetNode().IsActive(); });
    // The limit is inclusive: a total level of 3 still gets an offer, while 4 yields -1 and skips
    // it.
    const int hero = GameManager::I().GetTotalLevel() <= kLastOfferLevel ? GetRandomLockedHero() : -1;
    if (hero >= 0) co_await ShowUnlockPopup(hero, true);
  }
  ViewManager::I().ShowWin();
}

int InGameGUI::GetRandomLockedHero() {
  std::vector<int> locked(kEarlyHeroes.begin(), kEarlyHeroes.end());
  const ConfigHeroData& heroes = ConfigDataManager::I().configHeroData;
  // `Contains` comes first, so that a hero absent from the config is dropped without being looked
  // up.
  std::erase_if(locked, [&](int id) { return !heroes.Contains(id) || heroes[id].getUnlocked(); });
  // The empty list is answered before an index is drawn. With 6 unlocked and 1 still locked, the
  // list is {1} and hero 1 is returned.
  return locked.empty() ? -1 : locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))];
}

Routine InGameGUI::ShowUnlockPopup(int idHero, bool isUnlockAds) {
  DialogManager::Show(DialogIndex::PopupUnlockByAds,
                      PopupUnlockParams{.ID = idHero, .isUnlockbyAds = isUnlockAds});
  // The offer hands over to the dialog that presents the hero, and the victory should not open behind that.
  co_await Until([] { return !DialogManager::IsAnyShown(); });
}

}  // namespace ink
