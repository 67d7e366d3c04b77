/*
 * Shows one chapter's star track and takes the player's claims on it. Open picks the chapter, and
 * Track and Cells then look up its saved state and its configuration by idMap. The panel trusts
 * isUnlock in the saved notes, which StarTrack::UnlockReached sets, rather than comparing stars
 * itself. Both claim handlers mark the note first and then share Pay, which saves, redraws and
 * tells the listeners.
 */
#include "economy/extras/RewardStar.h"

#include "core/config/ConfigDataManager.h"
#include "core/save/DataManager.h"
#include "economy/extras/CellRewardStar.h"
#include "economy/extras/StarTrack.h"
#include "economy/grants/GrantParams.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "gui/dialogs/MessageParams.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace ink {
namespace {

constexpr char kOfferLabel[] = "Heroes.Unlock";

}  // namespace

INK_COMPONENT(RewardStar);

void RewardStar::Load(TemplateReader& reader) {
  reader.BindAll("cell", CellReward);
  reader.Bind("cells", scroll_);
  reader.Bind("chapterStars/value", stars_);
  reader.Bind("txtChapter", chapter_);
  reader.Bind("btnBuyIap", btnBuyIap);
  reader.Bind("btnBuyIap/label", txtBuyIap);
  reader.Handler("OnClose", &RewardStar::Close);
  reader.Handler("OnClaimFree", &RewardStar::OnClaimFree);
  reader.Handler("OnCollect", &RewardStar::OnCollect);
  reader.Handler("UnlockEspen", &RewardStar::UnlockEspen);
}

// The reference leads into the save data, so changes made through it last only once SaveRewardStar
// has run.
RewardStarData& RewardStar::Track() const {
  return DataManager::I().rewardStar.at(static_cast<size_t>(idMap));
}

const std::vector<ConfigStarReward::Cell>& RewardStar::Cells() const {
  return ConfigDataManager::I().configStarReward.MapId.at(static_cast<size_t>(idMap)).Reward;
}

void RewardStar::Open(int chapter) {
  // Set before SetUp, because every lookup there depends on it.
  idMap = chapter;
  SetActive(true);
  SetUp();
}

void RewardStar::Close() {
  PlaySound(MenuSoundIndex::BACK);
  SetActive(false);
}

void RewardStar::SetUp() {
  const int intStar = StarTrack::Stars(idMap);
  stars_->SetText(FormatText("{0}/{1}", intStar, StarTrack::kMostStars));
  // Chapters count from 0 in the code and from 1 on screen.
  chapter_->SetKey("Other.Chapter", idMap + 1);
  for (size_t i = 0; i < CellReward.size(); ++i) {
    // A cell needs both a configured reward and a saved note; spare cells of the template are
    // hidden.
    const bool exists = i < Cells().size() && i < Track().lstCell.size();
    CellReward[i]->SetActive(exists);
    if (exists) CellReward[i]->SetUp(intStar, idMap, Cells()[i]);
  }
  scroll_->SetOffset(0);
  Redraw();
}

// Leaves the bars and the scroll offset alone, so the list does not jump when a reward is taken.
void RewardStar::Redraw() const {
  const RewardStarData& track = Track();
  for (size_t i = 0; i < std::min(CellReward.size(), track.lstCell.size()); ++i) {
    CellReward[i]->ResetUI(track.lstCell[i], track.isUnlockEspen);
  }
  txtBuyIap->SetKey(track.isUnlockEspen ? "Map.Complete" : kOfferLabel);
  btnBuyIap->SetInteractable(!track.isUnlockEspen);
}

void RewardStar::OnClaimFree(int id) {
  RewardStarNote& note = Track().lstCell.at(static_cast<size_t>(id));
  // The button stays live after a claim, so this check is what stops a second payout.
  if (!note.isUnlock || note.isclaim) return;
  note.isclaim = true;
  note.isLastTrans = true;
  // The amount depends on the chapter and not on the cell: idMap 2 gives 50 + 20 * 2 = 90 gems.
  Pay(StarTrack::FreeGems(idMap));
}

void RewardStar::OnCollect(int id) {
  // Checked before the cell's own state, so without the premium track a tap leads to the offer.
  // Accepting it unlocks the track but pays nothing yet; the reward takes another tap.
  if (!Track().isUnlockEspen) {
    return DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                               MessageWithOptionDialogParams{.msg = Localize("Map.PremiumOffer"),
                                                             .OnOptionButton = [this] { UnlockEspen(); },
                                                             .option = Localize(kOfferLabel)});
  }
  RewardStarNote& note = Track().lstCell.at(static_cast<size_t>(id));
  if (!note.isUnlock || note.isCollect) return;
  note.isCollect = true;
  Pay(Cells().at(static_cast<size_t>(id)).valueGemIap);
}

// Callers set the claim flag beforehand, so that the save stores it and the redraw shows it.
// Listeners come last and find the track already updated.
void RewardStar::Pay(int gems) {
  DialogManager::Show(DialogIndex::BuyBrellDialog,
                      GemDialogParams{.value = gems, .isX2 = false, .location = "TabGems_Free"});
  DataManager::I().SaveRewardStar();
  Redraw();
  onClaimed.Raise();
}

void RewardStar::OnBuyComplete(bool success) {
  if (!success) return;
  PlaySound(MenuSoundIndex::UNLOCK);
  Track().isUnlockEspen = true;
  DataManager::I().SaveRewardStar();
  Redraw();
}

}  // namespace ink
