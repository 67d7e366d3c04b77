/*
 * Carries out the steps that advance the selected hero: unlocking, levelling and ranking up. Each
 * takes the record from Selected(). An unlock or a level goes ahead only after a payment or an
 * earned video, and then redraws the view and starts the effect, with the black panel raised first
 * so that touches stay away while it plays. Ranking up is left to a popup.
 */
#include "battle/match/GameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "platform/text/Localization.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroFx.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/ShopView.h"
#include "progression/heroes/Team.h"
#include "progression/heroes/UnlockStats.h"
#include "services/ads/AdsManager.h"

namespace ink {

void ShopView::UnlocFighter(CurrencyType currencyType) {
  const HeroDataRecord& hero = Selected();
  if (currencyType == CurrencyType::ADS) {
    // The video answers later, so the callback keeps the record chosen now: the reward goes to
    // this hero even if another is selected by then.
    AdsManager::I().ShowRewardBasedVideo(HeroPayments::UnlockVideo(hero.id), this,
                                         [this, &hero](bool isEarned) {
                                           if (isEarned) Unlock(hero, true);
                                         });
  } else if (HeroPayments::PayForUnlock(hero, currencyType)) {
    Unlock(hero, false);
  }
}

void ShopView::Unlock(const HeroDataRecord& hero, bool isByVideo) {
  DataManager& data = DataManager::I();
  PlaySound(MenuSoundIndex::UNLOCK);
  objBlackPanel->SetActive(true);
  hero.setUnlocked();
  data.SaveGameData();
  Refresh();
  fxUpgrade->PlayRankUp();
  data.UpdateDailyMission(TypeMission::UNLOCK_HERO, 1);
  // An unlock by video counts for the daily mission but not for the achievement.
  if (!isByVideo) data.CountAchievement(TypeMission::UNLOCK_HERO);
}

void ShopView::OnUpgradeHero() {
  AdvanceGuidance();
  const HeroDataRecord& hero = Selected();
  // Levels are stored from 0: with a cap of 20, a stored 19 gives 19 + 1 >= 20. A capped hero that
  // can evolve is offered that instead, and nothing is paid.
  if (hero.getLevel() + 1 >= hero.getMaxLevel_RankCurrent() && hero.isShowRankup()) {
    return DialogManager::Show(
        DialogIndex::MessageWithOptionDialog,
        MessageWithOptionDialogParams{.msg = Localize("Other.WarningEvolve"),
                                      .OnOptionButton = WhileAlive(this, [this] { OnRankup(); }),
                                      .option = Localize("Other.Evolve")});
  }
  if (!HeroPayments::PayForLevel(hero)) return;
  PlaySound(MenuSoundIndex::UPGRADE);
  DataManager::I().UpdateDailyMission(TypeMission::UPGRADE_HERO, 1);
  objBlackPanel->SetActive(true);
  DataManager::I().SaveGameData();
  hero.AddLevel();
  // Before the redraw, so that a bonus for all heroes that this level brings is in the figures at once.
  GameManager::I().InvalidateCache();
  // Compares the exact level reached, so it has to run after AddLevel.
  stats->OnCheckFeature(hero);
  Refresh();
  fxUpgrade->PlayLevelUp();
  Team::AnnouncePower();
}

void ShopView::OnRankup() {
  if (!Selected().isShowRankup()) return Refresh();
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams{Selected().id});
  DialogManager::AddOnCloseCallback(WhileAlive(this, [this] { Refresh(); }));
}

void ShopView::OnEventFxUpgrade() {
  heroUI->OnShow(Selected().id);
  heroUI->Celebrate();
}

}  // namespace ink
