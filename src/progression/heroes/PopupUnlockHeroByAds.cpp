/*
 * Offers one hero and unlocks it either at once or after a rewarded video. Setup takes the hero
 * and the kind of offer, and OnShown draws the hero and decides whether an exit will appear.
 * OnClickUnlock ends in OnShowPopupUnlock by both routes, which unlocks the hero and passes on to
 * the celebration. A negative _idHero means that no offer has been set.
 */
#include "battle/InGameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/match/PlayState.h"
#include "core/save/StoredValue.h"
#include "gui/Sounds.h"
#include "gui/dialogs/BaseDialog.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "progression/heroes/HeroDialogParams.h"
#include "progression/heroes/HeroPayments.h"
#include "progression/heroes/HeroSummary.h"
#include "progression/heroes/HeroUIManager.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr float kSecondsBeforeExit = 3;

/// Offers a locked hero after a won fight, for a video or for nothing. The very first offer has no close
/// button.
class PopupUnlockHeroByAds : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("heroUI", heroUI);
    reader.Bind("summary", summary_);
    reader.Bind("btnUnlock", btnUnlock);
    reader.Bind("objAds", objAds);
    reader.Bind("objExit", objExit);
    reader.Handler("OnClickUnlock", &PopupUnlockHeroByAds::OnClickUnlock);
    reader.Handler("ButtonClose", &PopupUnlockHeroByAds::ButtonClose);
  }

  void Setup(const DialogParams& params) override {
    const auto* given = params.As<PopupUnlockParams>();
    // Leaves _idHero at -1 if no offer was ever given, and then neither OnShown nor the unlock
    // button does anything.
    if (!given) return;
    _idHero = given->ID;
    _isUnlockAds = given->isUnlockbyAds;
  }

  void OnShown() override {
    if (_idHero < 0) return;
    heroUI->OnShow(_idHero);
    heroUI->ShowOff();
    // Uses the highest level of the game, where PopupUnlock passes the cap of the hero's present
    // rank.
    summary_->Show(ConfigDataManager::Hero(_idHero), GameConfig::MAX_HERO_LEVEL);
    btnUnlock->SetActive(true);
    // This changes the look only. Whether a video has to be watched depends on _isUnlockAds.
    objAds->SetActive(!PlayState::I().isTutorial);
    ShowExit(false);
    StopAllRoutines();
    // The flag is stored, so the first offer stays the first across restarts. It is set as soon as
    // that offer is shown, whether or not the hero is taken; each later offer gets its exit after
    // kSecondsBeforeExit.
    if (hasBeenShown_ != 0) {
      StartRoutine(ShowExitLater());
    } else {
      hasBeenShown_ = 1;
    }
  }

 private:
  Routine ShowExitLater() {
    co_await UnscaledSeconds(kSecondsBeforeExit);
    ShowExit(true);
  }

  /// The back key closes the offer exactly when the close button would, so the first offer cannot be
  /// skipped.
  void ShowExit(bool isShown) {
    objExit->SetActive(isShown);
    isSkipDevice = !isShown;
  }

  void OnClickUnlock() {
    if (_idHero < 0) return;
    // Hidden before the video starts, so a second tap can't ask for another. It returns only if
    // the reward wasn't earned.
    btnUnlock->SetActive(false);
    if (!_isUnlockAds) return OnShowPopupUnlock();
    AdsManager::I().ShowRewardBasedVideo(HeroPayments::UnlockVideo(_idHero), this, [this](bool isEarned) {
      if (!isEarned) return btnUnlock->SetActive(true);
      // The offer can also be open without a fight, so the fight is told only if there is one.
      if (InGameManager* fight = InGameManager::Existing()) fight->OnUnlockHeroAds(_idHero);
      OnShowPopupUnlock();
    });
  }

  void OnShowPopupUnlock() {
    // Whoever waits for this dialog to close must find the hero unlocked already.
    ConfigDataManager::Hero(_idHero).setUnlocked();
    DialogManager::Hide(this);
    DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = _idHero});
  }

  void ButtonClose() {
    PlaySound(MenuSoundIndex::CLICK);
    // A close that arrives while the button is hidden plays the click and does nothing more.
    if (objExit->ActiveSelf()) DialogManager::Hide(this);
  }

  Handle<HeroUIManager> heroUI;
  Handle<HeroSummary> summary_;
  Handle<Node> btnUnlock;
  Handle<Node> objAds;
  Handle<Node> objExit;
  StoredInt hasBeenShown_{"unlock_hero_tut"};
  int _idHero = -1;
  bool _isUnlockAds = false;
};

}  // namespace

INK_COMPONENT(PopupUnlockHeroByAds);

}  // namespace ink
