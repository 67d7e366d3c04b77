/*
 * Freezes the fight and gives the player ten real seconds to bring the fallen team back or lose.
 * Show resets the countdown and stops game time, Update runs the timer down, and every button
 * handler goes through Choose, which sets isPause so that one choice at a time is carried out. The
 * accepted offers end in Revive, which hands control back to the battle. A refusal or an expired
 * timer ends the fight as lost.
 */
#include <cmath>

#include "battle/InGameManager.h"
#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "fight/BaseCharacter.h"
#include "gui/Popup.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsManager.h"
#include "shell/widgets/Portraits.h"

namespace ink {
namespace {

constexpr char kLocation[] = "PopupRevive";
constexpr int kGemPrice = 100;
constexpr float kOfferSeconds = 10;
constexpr float kGiveUpDelay = 3;
constexpr Color kTooDear{1, 0, 0, 1};

/// The offer to bring a fallen team back, for gems, a video or a stored revival. The game stands still while
/// it shows, so it counts down in real time; when that runs out the fight is lost.
class PopupRevive : public Popup {
 public:
  void Show() override {
    Time::SetScale(0);
    SetActive(true);
    // The last choice leaves this true, so without the reset a second showing would have a still
    // countdown and dead buttons.
    isPause = false;
    timer = kOfferSeconds;
    InGameManager& battle = InGameManager::I();
    battle.isFighting = false;

    const DataManager& data = DataManager::I();
    ShowPortrait(*fallen_,
                 ConfigDataManager::Hero(battle.playerP1->currentCharInfo().charId).getSprite2(true));
    txtDesc->SetKey("Other.ReviveWith", "100%");
    txtGem->SetNumber(kGemPrice);
    // The color is the only warning here. With 99 gems the button can still be pressed, and
    // OnReviveGem turns the press away.
    txtGem->color = data.diamond() < kGemPrice ? kTooDear : Color::White();
    btnFreeRevival->SetActive(data.saveData.freeRevival > 0);
    txtFreeRevivals_->SetNumber(data.saveData.freeRevival);
    ShowCountdown();
    StartRoutine(OfferToGiveUp());
  }

  void Load(TemplateReader& reader) override {
    reader.Bind("imgProgress", imgProgress);
    reader.Bind("txtSeconds", txtSeconds_);
    reader.Bind("fallen", fallen_);
    reader.Bind("txtDesc", txtDesc);
    reader.Bind("btnReviveGem/label", txtGem);
    reader.Bind("btnNoThank", btnNoThank);
    reader.Bind("btnFreeRevival", btnFreeRevival);
    reader.Bind("freeRevivals/label", txtFreeRevivals_);
    reader.Handler("OnReviveGem", &PopupRevive::OnReviveGem);
    reader.Handler("OnRevive", &PopupRevive::OnRevive);
    reader.Handler("OnFreeRevival", &PopupRevive::OnFreeRevival);
    reader.Handler("OnNoThank", &PopupRevive::OnNoThank);
  }

 private:
  void OnDisable() override { Time::SetScale(1); }

  void Update() override {
    if (isPause) return;
    timer -= Time::UnscaledDelta();
    ShowCountdown();
    if (timer <= 0) OnNoThank();
  }

  // Rounds the seconds up, so 9.2 left reads as 10 and 0 appears only when the time is out.
  void ShowCountdown() const {
    imgProgress->fillAmount = timer / kOfferSeconds;
    txtSeconds_->SetNumber(static_cast<int>(std::ceil(timer)));
  }

  // The wait ignores isPause, so the button may come back while a video is being carried out;
  // Choose then refuses the press.
  Routine OfferToGiveUp() {
    btnNoThank->SetActive(false);
    // A wait in scaled time would not end here, because Show has set the time scale to 0.
    co_await UnscaledSeconds(kGiveUpDelay);
    btnNoThank->SetActive(true);
  }

  /// Halts the countdown for one choice. False while another is being carried out.
  bool Choose() { return !std::exchange(isPause, true); }

  void OnReviveGem() {
    // The price is tested before Choose, so a player who cannot pay does not halt the countdown.
    if (DataManager::I().diamond() < kGemPrice || !Choose()) return;
    DataManager::I().SpendDiamond(kGemPrice, kLocation);
    Revive();
  }

  void OnRevive() {
    if (!Choose()) return;
    AdsManager::I().ShowRewardBasedVideo(kLocation, this, [this](bool isEarned) {
      // Without a reward the countdown goes on from where it stopped and the buttons work again.
      // With one, the popup stays locked while it closes.
      isPause = isEarned;
      if (isEarned) Revive();
    });
  }

  void OnFreeRevival() {
    if (DataManager::I().saveData.freeRevival <= 0 || !Choose()) return;
    DataManager::I().SpendFreeRevival(kLocation);
    Revive();
  }

  void OnNoThank() {
    if (!Choose()) return;
    SetActive(false);
    Arena::I().EndFight(false);
  }

  void Revive() const {
    SetActive(false);
    DataManager::I().UpdateDailyMission(TypeMission::REVIVE, 1);
    InGameManager::I().Reborn();
  }

  Handle<Image> imgProgress;
  Handle<Text> txtSeconds_;
  Handle<Portrait> fallen_;
  Handle<Text> txtDesc;
  Handle<Text> txtGem;
  Handle<Node> btnNoThank;
  Handle<Node> btnFreeRevival;
  Handle<Text> txtFreeRevivals_;
  float timer = kOfferSeconds;
  bool isPause = false;
};

}  // namespace

INK_COMPONENT(PopupRevive);

}  // namespace ink
