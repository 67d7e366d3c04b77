#pragma once

#include "core/match/ViewIndex.h"
#include "economy/grants/Item.h"
#include "gui/Popup.h"

namespace ink {

/// What the results of a ladder fight and of the boss event share: a video on offer, a way to decline it
/// that comes a moment later, and then the way home. Its buttons are in "ui/modes/parts/VideoChoice".
class VideoResultPopup : public Popup {
 public:
  void Show() override;
  void Load(TemplateReader& reader) override;

 protected:
  static constexpr char kLocation[] = "PopupWinPVP";

  explicit VideoResultPopup(ViewIndex home) : home_(home) {}

  virtual void OnVideoEarned() = 0;
  /// Lets the item fly from `row` in a moment. It is the player's from now on.
  void ClaimSoon(const Item& item, Handle<Node> row);

 private:
  void OnGetCoin();
  void ActiveNothank() const { objNothank->SetActive(true); }
  void OnNothank();
  void OnHome();

  const ViewIndex home_;
  Handle<Node> objGetCoin;
  Handle<Node> objNothank;
  Handle<Node> objGroupButton;
  TaskId decline_ = TaskId::None;
  bool isClaimedX2Reward = false;
};

}  // namespace ink
