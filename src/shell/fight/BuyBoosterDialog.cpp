/*
 * Offers a single booster and turns it on once it is paid for. Setup fills the texts from the
 * booster type it is given, and the gem and video buttons both end in HandOver, which sets the
 * shared flag, saves and hides the dialog. Hiding leads to WalkOut, which opens the pre-fight
 * dialog again, and that one reads the flag to show its tick.
 */
#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsManager.h"
#include "shell/fight/Boosters.h"

namespace ink {
namespace {

/// Sells one booster for gems or for a video, and returns to the pre-fight dialog however it closes.
class BuyBoosterDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    reader.Bind("txtTitle", txtBoosterName);
    reader.Bind("txtBoosterName2", txtBoosterName2);
    reader.Bind("txtBoosterDesc", txtBoosterDesc);
    reader.Bind("imgIcon", imgIcon);
    reader.Bind("btnGem/label", price_);
    reader.Handler("OnBack", &BuyBoosterDialog::OnBack);
    reader.Handler("OnGem", &BuyBoosterDialog::OnGem);
    reader.Handler("OnVideo", &BuyBoosterDialog::OnVideo);
  }

  void Setup(const DialogParams& dialogParams) override {
    // Without a record the type from the last opening stays.
    if (const auto* given = dialogParams.As<BuyBoosterParams>()) boosterType = given->boosterType;
    price_->SetNumber(Price());
    switch (boosterType) {
      case BoosterType::DMG:
        return Describe("icons/attack", ToUpper(Localize("Heroes.Damage")),
                        FormatText(kDamageCaption, kBoosterPercent), "Other.BuyBoosterDesc1");
      case BoosterType::HP:
        return Describe("icons/health", ToUpper(Localize("Other.HealthPoint")),
                        FormatText(kHealthCaption, kBoosterPercent), "Other.BuyBoosterDesc2");
      case BoosterType::KI:
        return Describe("icons/ki", "BREATH", Localize("Other.FullKi"), "Other.BuyBoosterDesc3");
    }
  }

  void WalkOut() override { DialogManager::Show(DialogIndex::BoosterDialog); }

 private:
  // Grows with the player's current chapter, not with the fight being entered: at MapCurrent 3 it
  // is 50 + 10 * 3 = 80 gems.
  static int Price() { return BoosterPrice(DataManager::I().MapCurrent); }
  // Names the booster as well as the dialog, so spending and videos can be told apart by booster.
  std::string Location() const { return "BuyBoosterDialog_" + std::string(ToString(boosterType)); }

  void Describe(std::string_view icon, const std::string& name, const std::string& effect,
                std::string_view descriptionKey) const {
    imgIcon->SetSprite(icon);
    txtBoosterName->SetText(name);
    txtBoosterName2->SetText(effect);
    // The percentage goes to all three descriptions, as "50%", though full ki has no percentage in
    // its effect line.
    txtBoosterDesc->SetText(Localize(descriptionKey, FormatText("{0}%", kBoosterPercent)));
  }

  void OnBack() {
    PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
  }

  void OnGem() {
    PlaySound(MenuSoundIndex::CLICK);
    // A balance equal to the price is enough. The check comes first, so a purchase that can't be
    // paid spends nothing and leaves the dialog open.
    if (DataManager::I().diamond() < Price()) return Prompts::NotEnoughGems("Other.OK");
    DataManager::I().SpendDiamond(Price(), Location());
    HandOver();
  }

  void OnVideo() {
    PlaySound(MenuSoundIndex::CLICK);
    // A video that earned nothing leaves the dialog open, with both ways to pay still there.
    AdsManager::I().ShowRewardBasedVideo(Location(), this, [this](bool isEarned) {
      if (isEarned) HandOver();
    });
  }

  // Hiding comes last because it brings back the pre-fight dialog, whose Setup reads the flag; set
  // later, the booster would still show as unbought.
  void HandOver() {
    BoosterFlag(boosterType) = true;
    DataManager::I().SaveGameData();
    DialogManager::Hide(this);
  }

  Handle<Text> txtBoosterName;
  Handle<Text> txtBoosterName2;
  Handle<Text> txtBoosterDesc;
  Handle<Text> price_;
  Handle<Image> imgIcon;
  BoosterType boosterType = BoosterType::DMG;
};

}  // namespace

INK_COMPONENT(BuyBoosterDialog);

}  // namespace ink
