/*
 * Shows a card of hero fragments and controls when the player may leave. OnShown locks the dialog
 * and starts the card, whose completion callback unlocks it, offers the video if the parameters
 * allow it, and starts a delayed hint. OnX2 locks it again until the video reports back.
 * SetReadyClose keeps the close flag, the back key and the hint in step.
 */
#include "economy/grants/CardItem.h"
#include "gui/Sounds.h"
#include "gui/dialogs/BaseDialog.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"
#include "progression/heroes/HeroDialogParams.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr float kSecondsBeforeHint = 1;

/// Turns over a card of hero fragments, and may offer as many again for a video. It cannot be closed before
/// the card has turned, nor while the video runs.
class PopupShowCardHero : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("cardItem", cardItem);
    reader.Bind("btnVideoX2", btnVideoX2);
    reader.Bind("objTaptap", objTaptap);
    reader.Handler("OnBack", &PopupShowCardHero::OnBack);
    reader.Handler("OnX2", &PopupShowCardHero::OnX2);
  }

  void Setup(const DialogParams& params) override {
    const auto* given = params.As<PopupShowCardHeroParams>();
    // Without its parameters there is no card to show, so the dialog switches itself off.
    if (!given) return SetActive(false);
    _params = *given;
  }

  void OnShown() override {
    // Stops a hint left waiting by an earlier showing, which could otherwise light up before this
    // card has turned.
    StopAllRoutines();
    SetReadyClose(false);
    btnVideoX2->SetActive(false);
    btnVideoX2->SetInteractable(true);
    PlaySound(MenuSoundIndex::OPEN_CARD);
    cardItem->OnShow(TypeItem::HERO, _params.ID, _params.value);
    cardItem->OnShowComplete = [this] { ItemComplete(); };
  }

  // Clears the callback so that a card finishing late can't unlock a dialog that is already
  // leaving.
  void WalkOut() override { cardItem->OnShowComplete = {}; }

 private:
  void SetReadyClose(bool isReady) {
    isReadyClose = isReady;
    // Holds off the device's back key for as long as OnBack would refuse.
    isSkipDevice = !isReady;
    objTaptap->SetActive(false);
  }

  void ItemComplete() {
    SetReadyClose(true);
    btnVideoX2->SetActive(_params.isX2);
    StartRoutine(HintLater());
  }

  Routine HintLater() {
    co_await UnscaledSeconds(kSecondsBeforeHint);
    // The flag is read after the wait: if a video has been started meanwhile, the hint stays
    // hidden.
    objTaptap->SetActive(isReadyClose);
  }

  void OnX2() {
    PlaySound(MenuSoundIndex::CLICK);
    btnVideoX2->SetInteractable(false);
    SetReadyClose(false);
    AdsManager::I().ShowRewardBasedVideo("PopupShowCardHero", this, [this](bool isEarned) {
      if (isEarned) cardItem->OnShowHeroProfile2(_params.ID, _params.value);
      // An earned reward leaves the button disabled, so the offer is taken once per showing; a
      // failed video enables it again.
      btnVideoX2->SetInteractable(!isEarned);
      SetReadyClose(true);
      // Has to follow SetReadyClose, which hides the hint.
      objTaptap->SetActive(true);
    });
  }

  void OnBack() {
    if (!isReadyClose) return;
    DialogManager::Hide(this);
    PlaySound(MenuSoundIndex::BACK);
  }

  Handle<CardItem> cardItem;
  Handle<Button> btnVideoX2;
  Handle<Node> objTaptap;
  PopupShowCardHeroParams _params;
  bool isReadyClose = false;
};

}  // namespace

INK_COMPONENT(PopupShowCardHero);

}  // namespace ink
