/*
 * Runs the champion's prize panel from its opening to the payout. `Show` records the plain prize
 * as owed and offers the doubling at once, with the refusal following later. Both buttons end in
 * `Pay`, which hands out gems only if the debt can still be redeemed.
 */
#include "progression/tournament/ChampionPrize.h"

#include "core/save/DataManager.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

constexpr int kGems = 200;
constexpr int kDoubledGems = 2 * kGems;
constexpr float kDeclineDelay = 2;
constexpr float kLingerSeconds = 1;
constexpr char kLocation[] = "TournamentView";

}  // namespace

INK_COMPONENT(ChampionPrize);

void ChampionPrize::Load(TemplateReader& reader) {
  reader.Bind("btnX2Reward", btnX2Reward);
  reader.Bind("btnNoThanks", objNoThanks);
  reader.Bind("txtValueGem", txtValueGem);
  reader.Bind("imgGemReward", imgGemReward);
  reader.Handler("OnNoThank", &ChampionPrize::OnNoThank);
  reader.Handler("OnX2Reward", &ChampionPrize::OnX2Reward);
}

void ChampionPrize::Show() {
  gems_ = Owed([] { DataManager::I().AddDiamond(kGems, kLocation); });
  SetActive(true);
  PlaySound(MenuSoundIndex::POPUP_WIN);
  objNoThanks->SetActive(false);
  btnX2Reward->SetActive(true);
  btnX2Reward->SetInteractable(true);
  txtValueGem->SetText(FormatText("x{0}", kGems));
  // The refusal appears 2 seconds after the offer.
  Invoke(kDeclineDelay, [this] { objNoThanks->SetActive(true); });
}

// Stops a delayed step from acting on a panel that has since been closed or opened again.
void ChampionPrize::OnDisable() { CancelInvokes(); }

void ChampionPrize::OnNoThank() {
  PlaySound(MenuSoundIndex::CLICK);
  Pay(kGems);
  SetActive(false);
}

void ChampionPrize::OnX2Reward() {
  PlaySound(MenuSoundIndex::CHOOSE);
  // Blocks a second tap while the video's answer is awaited.
  btnX2Reward->SetInteractable(false);
  AdsManager::I().ShowRewardBasedVideo(kLocation, this, [this](bool isEarned) {
    btnX2Reward->SetInteractable(true);
    if (!isEarned) return;
    // Without this, a refusal still waiting to appear would come up after the doubled prize was
    // taken.
    CancelInvokes();
    btnX2Reward->SetActive(false);
    objNoThanks->SetActive(false);
    txtValueGem->SetText(FormatText("x{0}", kDoubledGems));
    Pay(kDoubledGems);
    Invoke(kLingerSeconds, [this] { SetActive(false); });
  });
}

void ChampionPrize::Pay(int gems) {
  if (gems_.Redeem()) DialogManager::I().OnClaimDiamond(gems, kLocation, imgGemReward->WorldPosition());
}

}  // namespace ink
