/*
 * Sells freedom from two kinds of advertisement. PopupRemoveAds offers two packs side by side, and
 * both buttons end in TakePack, which marks the ads removed and hands the pack to the grant
 * dialog. PopupRemoveVideoAd is taken once: its stored flag locks the buy button, and the dialog
 * stays open while the gems fly.
 */
#include "core/save/StoredValue.h"
#include "economy/grants/PackList.h"
#include "economy/offers/OfferDialog.h"
#include "economy/offers/OncePacks.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"

namespace ink {
namespace {

/// Removes the advertisements between fights, alone or together with gems.
class PopupRemoveAds : public OfferDialog {
 public:
  // The base's buy button is the pack with gems here; Load adds a second handler for the plain
  // pack.
  PopupRemoveAds() : OfferDialog({.buyHandler = "OnBuyPack2", .backSound = MenuSoundIndex::CLICK}) {}

  void Load(TemplateReader& reader) override {
    OfferDialog::Load(reader);
    reader.Bind("plainContents", plainContents_);
    reader.Handler("OnBuyPack1", [this] {
      PlaySound(MenuSoundIndex::CHOOSE);
      TakePack(false);
    });
  }

  void Setup(const DialogParams&) override {
    CountShowing("counter.removeads", kShowingsPerDay);
    plainContents_->Show(Contents(false).listData);
    ShowContents(Contents(true).listData);
  }

 private:
  static constexpr int kShowingsPerDay = 3;

  // Used for the two rows and for the grant, so what is shown and what is given come from the same
  // call.
  static BuyPackDialogParams Contents(bool isHasGem) {
    return BuyPackDialogParams::OnGetPackRemoveAds("PopupRemoveAds", isHasGem);
  }

  void Take() override { TakePack(true); }

  void TakePack(bool isHasGem) {
    OncePacks::MarkAdsRemoved();
    CloseAndGrant(Contents(isHasGem));
  }

  Handle<PackList> plainContents_;
};

/// Makes every rewarded video succeed without being played, and adds gems. It closes when they have landed.
class PopupRemoveVideoAd : public OfferDialog {
 public:
  PopupRemoveVideoAd() : OfferDialog({.buySound = MenuSoundIndex::CLICK}) {}

  void Load(TemplateReader& reader) override {
    OfferDialog::Load(reader);
    reader.Bind("btnBuy", btnBuy);
    reader.Bind("btnClose", btnClose);
  }

  void Setup(const DialogParams&) override {
    ShowContents({{PackData::Kind::GEM, kGems}});
    // Also locks the buy button when the flag was stored by an earlier taking.
    ShowButtons(false);
  }

  void WalkIn() override {
    OfferDialog::WalkIn();
    Log::Info("WalkIn");
  }

 private:
  static constexpr int kGems = 1000;
  static constexpr char kName[] = "PopupRemoveVideoAd";

  void Take() override {
    if (isTaken_) return;
    // Set before ShowButtons, which reads it to disable the buy button, and before the gems start,
    // so that a second press returns at the check above.
    isTaken_ = true;
    ShowButtons(true);
    DialogManager::I().OnClaimDiamond(kGems, kName, btnBuy->GetNode().WorldPosition(), {},
                                      [self = Handle(this)] {
                                        // The gems may land after the dialog is destroyed or
                                        // closed. The handle covers the first case and isShow the
                                        // second, while the buttons are restored in either.
                                        if (!self) return;
                                        self->ShowButtons(false);
                                        if (self->isShow) self->Close();
                                      });
  }

  // While gems fly, the close button is hidden and isSkipDevice is set; both are undone on
  // landing. The buy button follows isTaken_ alone.
  void ShowButtons(bool areGemsFlying) {
    btnBuy->SetInteractable(!isTaken_);
    btnClose->SetActive(!areGemsFlying);
    isSkipDevice = areGemsFlying;
  }

  Handle<Button> btnBuy;
  Handle<Node> btnClose;
  StoredFlag isTaken_{kName, false, Flush::Now};
};

}  // namespace

INK_COMPONENT(PopupRemoveAds);
INK_COMPONENT(PopupRemoveVideoAd);

}  // namespace ink
