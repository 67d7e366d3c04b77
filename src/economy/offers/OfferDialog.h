#pragma once

#include "core/audio/AudioManager.h"
#include "economy/grants/BuyPackDialogParams.h"
#include "gui/dialogs/BaseDialog.h"

namespace ink {

class PackList;
class Text;

/// Base of the dialogs that sell something for real money. No payment is made: the buy button takes the offer
/// at once. Their templates share "ui/offers/parts/Poster", whose row "contents" shows what the offer holds.
class OfferDialog : public BaseDialog {
 public:
  void Load(TemplateReader& reader) override;

 protected:
  /// How the buttons of an offer differ from the usual.
  struct Buttons {
    const char* buyHandler = "OnBuy";
    MenuSoundIndex buySound = MenuSoundIndex::CHOOSE;
    MenuSoundIndex backSound = MenuSoundIndex::BACK;
  };

  explicit OfferDialog(Buttons buttons) : buttons_(buttons) {}

  /// What the buy button does.
  virtual void Take() = 0;

  void ShowContents(const std::vector<PackData>& entries) const;
  void Close();
  void CloseAndGrant(const BuyPackDialogParams& pack);
  void OnBack();

  /// Counts a showing against a stored allowance, which starts at `allowance`.
  static void CountShowing(std::string key, int allowance, int cost = 1);

  /// Empty unless the poster has a clock.
  Handle<Text> txtTimer;

 private:
  Buttons buttons_;
  Handle<PackList> contents_;
};

}  // namespace ink
