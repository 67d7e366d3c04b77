/*
 * Supplies the steps that the result popups call in their own order. Open ends the fight and fills
 * the header from PlayState, so it has to run before a win moves the campaign cursor. From there
 * the player either gets the booster dialog or goes through LeaveTo, which clears the match for
 * the menu, changes the scene and hides the popup.
 */
#include "shell/fight/ResultPopup.h"

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "fight/BaseCharacter.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/widgets/TutorialView1.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "progression/heroes/HeroUIManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "shell/fight/BoosterDialogParams.h"
#include "shell/fight/PiggyPanel.h"
#include "shell/menu/MenuRules.h"

namespace ink {

void ResultPopup::Load(TemplateReader& reader) {
  reader.Bind("hero", hero_);
  reader.Bind("piggy", piggy_);
  reader.Bind("guidance", guidance_);
  reader.Bind("txtLevel", txtLevel_);
  reader.Bind("objRemoveAds", objRemoveAds);
  reader.Bind("btnUpgrade/dot", objUpgradeHeroNote);
  reader.Handler("OnHome", &ResultPopup::OnHome);
  reader.Handler("OnUpgrade", &ResultPopup::OnUpgrade);
  reader.Handler("OnPiggyBank", [] { DialogManager::Show(DialogIndex::DialogBigBank); });
}

void ResultPopup::OnCreate() {
  // Subscribed once, at creation, so the event also arrives while the popup is closed. The
  // IsRunning test keeps the panel still then.
  DataManager::I().OnBuyPiggy.Subscribe(this, [this] {
    if (IsRunning()) piggy_->GetPiggyBank();
  });
}

void ResultPopup::Open(std::string_view placement, MenuSoundIndex fanfare) {
  SetActive(true);
  AdsManager::I().ShowIS(placement);
  AudioManager::I().StopMusic();
  PlaySound(fanfare);
  InGameManager& battle = InGameManager::I();
  battle.isFighting = false;

  PlayState& play = PlayState::I();
  // The tutorial shows hero 0 instead of asking the battle who fought.
  hero_->OnShow(play.isTutorial ? 0 : battle.playerP1->currentCharInfo().charId);
  // Map and level are stored from zero: map 0 with level 4 is shown as 1 and 5.
  play.isTutorial ? txtLevel_->SetKey("Result.Training")
                  : txtLevel_->SetKey("Result.Level", play.MapSelected() + 1, play.LevelSelected() + 1);
  objRemoveAds->SetActive(Prompts::IsRemoveAdsLeft());
}

// Takes the level from PlayState at the moment of the call, so a caller has to log before it
// selects another level.
void ResultPopup::LogResult(std::string_view status) {
  PlayState& play = PlayState::I();
  const int level = GameManager::GetLevelCurrent(play.LevelSelected(), play.MapSelected());
  FirebaseAnalyticsManager::I().winrate(std::to_string(level), status, "");
}

void ResultPopup::RefreshUpgradeNote() const {
  constexpr int kCoinsToSpare = 1;
  // The spare coin makes the test strict for upgrades: with 500 coins a price of 499 lights the
  // dot and a price of 500 does not.
  objUpgradeHeroNote->SetActive(MenuRules::IsHeroAffordable(kCoinsToSpare));
}

void ResultPopup::ShowBoosters(const BoosterDialogParams& params) {
  InGameManager::I().ResetPlayer();
  DialogManager::Show(DialogIndex::BoosterDialog, params);
}

void ResultPopup::LeaveTo(ViewIndex view, ViewParamsPtr params) const {
  GameManager::I().ClearToMenu(view, std::move(params));
  InGameManager::I().ChangeScene();
  Off();
}

void ResultPopup::OnHome() { LeaveTo(ViewIndex::MenuView); }

void ResultPopup::OnUpgrade() {
  LeaveTo(ViewIndex::ShopView, std::make_shared<ShopViewParams>(GameManager::I().player, 0));
}

}  // namespace ink
