/*
 * Presents a won tournament round and offers its gems a second time for a video. `Show` looks up
 * the round, fills in the popup and opens the offer. A watched video claims the extra gems and
 * swaps the offer for the next button. `OnNext` then leads back to the bracket.
 */
#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "core/save/DataManager.h"
#include "core/save/TournamentRounds.h"
#include "gui/Popup.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "progression/heroes/HeroUIManager.h"
#include "progression/heroes/Team.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr char kLocation[] = "PopupWinTournament";
constexpr float kDeclineDelay = 2;

/// Shows the gems of a tournament round that has just been won, which the knock-out paid, and pays them once
/// more for a video.
class PopupWinTournament : public Popup {
 public:
  void Load(TemplateReader& reader) override {
    reader.Bind("hero", hero_);
    reader.Bind("txtCaption", txtRound_);
    reader.Bind("gems", reward_);
    reader.Bind("gems/amount", txtReward_);
    reader.Bind("btnX2", btnX2_);
    reader.Bind("btnNoThanks", btnNoThanks_);
    reader.Bind("btnNext", btnNext_);
    reader.Handler("OnX2", &PopupWinTournament::OnX2);
    reader.Handler("OnNext", &PopupWinTournament::OnNext);
  }

  void Show() override {
    Popup::Show();
    PlaySound(MenuSoundIndex::POPUP_WIN);
    // The saved round has already moved on, so the one just won lies one before it: a current
    // round of 2 means round 1. At least one round must have been won.
    const TournamentRound won = TournamentRound::At(DataManager::I().tournamentData.roundCurrent - 1);
    gems_ = won.gems;
    hero_->OnShow(Team::Leader());
    txtRound_->SetKey(won.nameKey);
    ShowOffer(true);
    txtReward_->SetNumber(gems_);
    DialogManager::I().OnShowDiamond(gems_, reward_->WorldPosition());
    Invoke(kDeclineDelay, [this] { btnNoThanks_->SetActive(true); });
  }

 private:
  void ShowOffer(bool isOpen) {
    // Drops the delayed refusal. `Show` must therefore call this before it schedules a new one.
    CancelInvokes();
    btnX2_->SetActive(isOpen);
    btnNoThanks_->SetActive(false);
    btnNext_->SetActive(!isOpen);
  }

  void OnX2() {
    AdsManager::I().ShowRewardBasedVideo("X2_WinTournament", this, [this](bool isEarned) {
      if (!isEarned) return;
      // The label shows the total, but only the second half is claimed: for 50 gems it reads 100
      // and 50 more are paid.
      txtReward_->SetNumber(2 * gems_);
      DialogManager::I().OnClaimDiamond(gems_, kLocation, reward_->WorldPosition());
      ShowOffer(false);
    });
  }

  void OnNext() {
    GameManager::I().ClearToMenu(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(true));
    InGameManager::ChangeScene();
    SetActive(false);
    AdsManager::I().ShowIS(kLocation);
  }

  Handle<HeroUIManager> hero_;
  Handle<Text> txtRound_;
  Handle<Node> reward_;
  Handle<Text> txtReward_;
  Handle<Node> btnX2_;
  Handle<Node> btnNoThanks_;
  Handle<Node> btnNext_;
  int gems_ = 0;
};

}  // namespace

INK_COMPONENT(PopupWinTournament);

}  // namespace ink
