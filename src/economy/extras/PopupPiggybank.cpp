/*
 * Runs the piggy bank dialog on top of the bank kept in DataManager. WalkIn loads that data, draws
 * the current tier and starts the bar and the counter. A tap on the buy button goes through
 * OnBuyPiggy to OnBuyComplete, which moves the bank to its next tier, saves it and then opens the
 * grant. The dialog keeps no copy of the score, so each check reads the live bank.
 */
#include <cmath>

#include "core/save/DataManager.h"
#include "economy/grants/Item.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace ink {
namespace {

constexpr float kBarSeconds = 2;
constexpr float kCountSeconds = 1;

PiggyBankData& Bank() { return DataManager::I().piggyBankData; }

bool IsFull() { return Bank().isScore >= Bank().isScoreFull; }

/// How far the bank has come from its tier's starting amount to the full mark, from 0 to 1.
float FillOf(const PiggyBankData& bank) {
  // The starting amount is subtracted from both sides: with a start of 100, a full mark of 500 and
  // a score of 300, the fill is 200 / 400 = 0.5.
  const int span = bank.isScoreFull - bank.isCurrenScore;
  // Equal marks would divide by zero, so the bar stays empty.
  if (span == 0) return 0;
  return std::clamp(static_cast<float>(bank.isScore - bank.isCurrenScore) / static_cast<float>(span), 0.0f,
                    1.0f);
}

/// Shows the gems that campaign fights have put into the piggy bank, and smashes it once it is full. The next
/// tier then waits for the new day.
class PopupPiggybank : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override {
    BaseDialog::Load(reader);
    for (const Element* tier : reader.Children("tier"))
      tiers_.push_back({tier->Require<std::string>("title"), tier->Require<std::string>("price")});
    reader.BindAll("imgPiggybank", sprRankBg);
    // WalkIn indexes both lists with a rank below kTiers, so a template of another length has to
    // be reported here.
    if (tiers_.size() != PiggyBankData::kTiers || sprRankBg.size() != tiers_.size())
      reader.Fail("needs a title, a price and a picture for every tier");
    reader.Bind("txtTitle", txtTitle);
    reader.Bind("txtProcess", txtProcess);
    reader.Bind("btnBuy", btnBuy);
    reader.Bind("txtBuy", txtBuy);
    reader.Bind("sliderPiggybank", sliderPiggybank);
    reader.Bind("txtLable", txtLable);
    reader.Bind("objNoteBuy", objNoteBuy);
    reader.Bind("txtCurrenScore", txtCurrenScore);
    reader.Bind("txtMaxScore", txtMaxScore);
    reader.Handler("OnBuyPiggy", &PopupPiggybank::OnBuyPiggy);
    reader.Handler("OnBack", [] { DialogManager::Hide(); });
  }

  void WalkIn() override {
    BaseDialog::WalkIn();
    // Must come before the reads below, which take the rank, score and marks from the loaded bank.
    DataManager::I().LoadPiggyBankData();
    const bool isSmashed = DataManager::I().isBuyPiggy;
    // Keeps a saved rank outside the range from indexing past the tiers.
    const int shown = std::clamp(Bank().iRank, 0, PiggyBankData::kTiers - 1);
    const Tier& tier = tiers_[shown];
    btnBuy->SetInteractable(!isSmashed);
    isSmashed ? txtBuy->SetKey("Piggy.Complete") : txtBuy->SetKey("Piggy.Smash", tier.price);
    txtTitle->SetKey(isSmashed ? "Piggy.Title" : tier.title);
    txtCurrenScore->SetNumber(Bank().isCurrenScore);
    txtMaxScore->SetNumber(Bank().isScoreFull);
    for (int rank = 0; rank < PiggyBankData::kTiers; ++rank) sprRankBg[rank]->SetActive(rank == shown);
    StartFilling();
    CheckFull();
  }

  /// Here rather than in the back button's handler, so that the back key refreshes the result popups too.
  void WalkOut() override {
    PlaySound(MenuSoundIndex::BACK);
    DataManager::I().OnBuyPiggy.Raise();
  }

 private:
  // The title is a text key, while the price is inserted as it stands into the text of the buy
  // button.
  struct Tier {
    std::string title;
    std::string price;
  };

  void OnCreate() override {
    DataManager::I().OnItemChange.Subscribe(this, [this] {
      // Changes that arrive while the dialog is hidden are skipped, since WalkIn calls CheckFull
      // anyway.
      if (isShow) CheckFull();
    });
  }

  void StartFilling() {
    // Has to precede both tweens: it clears those of an earlier opening, and if called between
    // them it would stop the new bar as well.
    Tween::KillAll(*this);
    Tween::Value(*this, 0, FillOf(Bank()), kBarSeconds, [this](float fill) {
      sliderPiggybank->SetValue(fill);
    }).Unscaled();
    const auto count = [this](float gems) { txtProcess->SetNumber(std::lround(gems)); };
    // The counter runs between absolute gem amounts, whereas the bar shows a share of the tier, so
    // the two need separate tweens.
    const auto from = static_cast<float>(Bank().isCurrenScore);
    Tween::Value(*this, from, static_cast<float>(Bank().isScore), kCountSeconds, count).Unscaled();
  }

  void CheckFull() const {
    txtLable->SetKey(IsFull() ? "Piggy.Full" : "Piggy.Filling");
    objNoteBuy->SetActive(IsFull());
  }

  void OnBuyPiggy() {
    // The button also stays live while the bank is filling, so that a tap can explain why nothing
    // happens.
    if (!IsFull()) return DialogManager::I().ShowWarning(Localize("Piggy.NotFull"));
    // Switched off before the payout so that a second tap cannot start another one.
    btnBuy->SetInteractable(false);
    // No payment is made, so taking the offer cannot fail.
    OnBuyComplete(true);
  }

  void OnBuyComplete(bool success) const {
    if (!success) return btnBuy->SetInteractable(true);
    DataManager& data = DataManager::I();
    // Taken before the rank moves and the bank is reset, so that the prize is the full mark of the
    // tier just smashed.
    const Item gems{TypeItem::GEM, Bank().isScoreFull};
    // The remainder sends the last tier, kTiers - 1, back to 0.
    Bank().iRank = (Bank().iRank + 1) % PiggyBankData::kTiers;
    data.ResetPiggyBank();
    data.SavePiggyBankData();
    // WalkIn reads this flag to disable the button and show the completed texts.
    data.isBuyPiggy = true;
    gems.ShowGrant("PiggyBank", false);
  }

  std::vector<Tier> tiers_;
  std::vector<Handle<Node>> sprRankBg;
  Handle<Text> txtTitle;
  Handle<Text> txtProcess;
  Handle<Button> btnBuy;
  Handle<Text> txtBuy;
  Handle<Slider> sliderPiggybank;
  Handle<Text> txtLable;
  Handle<Node> objNoteBuy;
  Handle<Text> txtCurrenScore;
  Handle<Text> txtMaxScore;
};

}  // namespace

INK_COMPONENT(PopupPiggybank);

}  // namespace ink
