/*
 * Takes the player through two stages on one wheel: a free spin, then a spin for a video.
 * SetupRewards enters a stage and isSpinFree remembers which; when the wheel has granted its
 * prize, the callback in RequestSpin either moves on to the video stage or starts the closing
 * routine. OnBack may close the popup at either stage while the wheel is still.
 */
#include "economy/casino/RewardWheel.h"
#include "gui/Popup.h"
#include "gui/Sounds.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr float kSecondsBeforeClosing = 1.5f;
constexpr float kClosingSeconds = 0.5f;

/// The wheel that follows the first win over a boss: one spin for free, then one more for a video.
class PopupFreeSpin : public Popup {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(anim);
    reader.Bind("wheel", wheel_);
    reader.Bind("btnClose", btnClose);
    reader.Bind("btnVideo", btnVideo);
    reader.Bind("btnFree", btnFree);
    reader.Handler("OnSpinFree", &PopupFreeSpin::OnSpinFree);
    reader.Handler("OnSpinVideo", &PopupFreeSpin::OnSpinVideo);
    reader.Handler("OnBack", &PopupFreeSpin::OnBack);
  }

 private:
  // Every opening starts over at the free stage, whatever state the last one ended in.
  void OnEnable() override {
    isClosing_ = false;
    SetupRewards(true);
  }

  void SetupRewards(bool isFree) {
    isSpinFree = isFree;
    btnFree->SetActive(isFree);
    btnVideo->SetActive(!isFree);
    SetButtonsLive(true);
    wheel_->SetupRewards(CasinoRules::BossSlots(isFree));
    // The wheel sways while it waits for the video and stands still before the free spin.
    wheel_->rocks = !isFree;
  }

  void SetButtonsLive(bool isLive) const {
    for (Button* button : {btnFree, btnVideo, btnClose}) button->SetInteractable(isLive);
  }

  bool IsBusy() const { return wheel_->IsSpinning() || isClosing_; }

  void OnSpinFree() {
    PlaySound(MenuSoundIndex::CLICK);
    if (!IsBusy() && isSpinFree) RequestSpin();
  }

  void OnSpinVideo() {
    if (IsBusy() || isSpinFree) return;
    PlaySound(MenuSoundIndex::CLICK);
    AdsManager::I().ShowRewardBasedVideo("PopupFreeSpin", this, [this](bool isEarned) {
      // An unearned video leaves the stage as it was, so the player can try again.
      if (isEarned) RequestSpin();
    });
  }

  void RequestSpin() {
    SetButtonsLive(false);
    wheel_->RequestSpin([this](const Item&) {
      // The flag still tells which spin has just ended, because it changes only in SetupRewards.
      if (isSpinFree) return SetupRewards(false);
      btnVideo->SetActive(false);
      btnClose->SetInteractable(true);
      StartRoutine(CloseAfter(kSecondsBeforeClosing));
    });
  }

  void OnBack() {
    if (IsBusy()) return;
    PlaySound(MenuSoundIndex::BACK);
    // Drops a timed closing that may be waiting, which would otherwise run the animation a second
    // time.
    StopAllRoutines();
    StartRoutine(CloseAfter(0));
  }

  Routine CloseAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    // Set after the wait and not before, so that the close button still works during those 1.5
    // seconds.
    isClosing_ = true;
    anim->Play("CloseFreeSpin");
    co_await Seconds(kClosingSeconds);
    SetActive(false);
  }

  Handle<Animator> anim;
  Handle<RewardWheel> wheel_;
  Handle<Button> btnClose;
  Handle<Button> btnVideo;
  Handle<Button> btnFree;
  /// The free spin has yet to be granted.
  bool isSpinFree = true;
  bool isClosing_ = false;
};

}  // namespace

INK_COMPONENT(PopupFreeSpin);

}  // namespace ink
