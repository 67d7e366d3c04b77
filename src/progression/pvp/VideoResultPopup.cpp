/*
 * Drives the end of a fight: `Show` offers the video at once and the decline button a second
 * later. Declining and earning the video both end in `OnNothank`, which swaps the offer for the
 * final buttons, and `OnHome` leaves for the view given to the constructor.
 */
#include "progression/pvp/VideoResultPopup.h"

#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "gui/Owed.h"
#include "gui/Sounds.h"
#include "platform/scene/TemplateReader.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr float kDeclineDelay = 1;
constexpr float kClaimDelay = 0.2f;

}  // namespace

void VideoResultPopup::Load(TemplateReader& reader) {
  reader.Bind("objGetCoin", objGetCoin);
  reader.Bind("objNothank", objNothank);
  reader.Bind("objGroupButton", objGroupButton);
  reader.Handler("OnGetCoin", &VideoResultPopup::OnGetCoin);
  reader.Handler("OnNothank", &VideoResultPopup::OnNothank);
  reader.Handler("OnHome", &VideoResultPopup::OnHome);
}

void VideoResultPopup::Show() {
  Popup::Show();
  PlaySound(MenuSoundIndex::POPUP_WIN);
  decline_ = Invoke(kDeclineDelay, [this] { ActiveNothank(); });
  GameManager::I().ReturnParkedHero();
}

void VideoResultPopup::ClaimSoon(const Item& item, Handle<Node> row) {
  const Owed owed([item] { item.Grant(kLocation); });
  // The delayed call keeps its own copy of `owed`, and the item flies only if `Redeem` answers
  // true.
  Invoke(kClaimDelay, [owed, item, row] {
    if (owed.Redeem()) item.Claim(kLocation, row->WorldPosition());
  });
}

void VideoResultPopup::OnGetCoin() {
  if (isClaimedX2Reward) return;
  AdsManager::I().ShowRewardBasedVideo("X2_Win_3vs3", this, [this](bool isEarned) {
    if (!isEarned) return;
    // Set only for an earned video, so one that was broken off can be tried again.
    isClaimedX2Reward = true;
    OnVideoEarned();
    OnNothank();
  });
}

void VideoResultPopup::OnNothank() {
  // If the timer were still pending, it would bring the decline button back after the choice was
  // made.
  CancelInvoke(decline_);
  objNothank->SetActive(false);
  objGetCoin->SetActive(false);
  objGroupButton->SetActive(true);
}

void VideoResultPopup::OnHome() {
  PlaySound(MenuSoundIndex::CLICK);
  AdsManager::I().ShowIS("PopupWinPvP");
  GameManager::I().ClearToMenu(home_);
  InGameManager::ChangeScene();
  SetActive(false);
}

}  // namespace ink
