/*
 * Lets the player pick a tier from the list of stones and runs the merge or the split on the bench
 * that isMerge selects. A tap in the list fills the bench, or clears it with a message. The trade
 * button then checks, pays and grants, and once the grant's dialogs close, the bench is filled
 * again or emptied. Both benches share this code and differ in their StoneTrade.
 */
#include "progression/stones/MergeSplitStone.h"

#include "core/save/DataManager.h"
#include "gui/Prompts.h"
#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"
#include "platform/text/Text.h"
#include "progression/stones/ItemStone.h"

namespace ink {

INK_COMPONENT(MergeSplitStone);

void MergeSplitStone::Bench::Load(TemplateReader& reader, const std::string& id) {
  // Both benches read the same attribute, so one base price serves merging and splitting alike.
  reader.Read("baseGem", trade.baseGem);
  reader.Bind(id, group);
  reader.Bind(id + "/btnTrade/label", price);
  reader.BindAll(id + "Input", inputs);
  reader.BindAll(id + "Result", results);
}

void MergeSplitStone::Bench::Show(int chosen) {
  tier = chosen;
  group->Play("update");
  price->SetNumber(trade.Price(tier));
  // Counts down across the input cards: with one stone held, the first card gets 1 and the next
  // gets 0, which tints it.
  int held = DataManager::I().GetStone(tier);
  for (ItemStone* card : inputs) card->OnShow(tier, held-- > 0 ? 1 : 0);
  for (ItemStone* card : results) card->OnShow(trade.Yield(tier).id, 1);
}

void MergeSplitStone::Bench::Clear() {
  tier = StoneTrade::kNoTier;
  group->Play("off");
  price->SetKey("Other." + std::string(trade.name));
  for (ItemStone* card : inputs) card->OnReset();
  for (ItemStone* card : results) card->OnReset();
}

void MergeSplitStone::Load(TemplateReader& reader) {
  reader.BindAll("itemStone", itemStones);
  merge_.Load(reader, "merge");
  split_.Load(reader, "split");
  // Only the button of the bench that is shown can be reached.
  reader.Handler("OnMerge", &MergeSplitStone::Trade);
  reader.Handler("OnSplit", &MergeSplitStone::Trade);
}

void MergeSplitStone::OnCreate() {
  DataManager::I().OnItemChange.Subscribe(this, [this] {
    // Changes that arrive while the panel is not running are skipped; OnEnable catches up on them.
    if (IsRunning()) OnRefreshStone();
  });
  for (ItemStone* card : itemStones) card->OnSelected.Subscribe(this, [this](int id) { OnSelectStone(id); });
}

void MergeSplitStone::OnShow(bool merge) {
  isMerge = merge;
  SetActive(true);
  merge_.group->SetActive(isMerge);
  split_.group->SetActive(!isMerge);
  MarkTier(StoneTrade::kNoTier);
  Shown().Clear();
}

void MergeSplitStone::OnRefreshStone() const {
  for (ItemStone* card : itemStones) card->OnShow();
}

void MergeSplitStone::MarkTier(int id) const {
  for (const ItemStone* card : itemStones) card->OnSelectedCard(card->ID == id);
}

void MergeSplitStone::OnSelectStone(int id) {
  Bench& bench = Shown();
  MarkTier(id);
  // A tier at the end of the range stays marked in the list, but the bench is cleared, so Trade
  // then finds kNoTier.
  if (bench.trade.Allows(id)) return bench.Show(id);
  bench.Clear();
  Prompts::Message(Localize(bench.trade.endOfTiers));
}

void MergeSplitStone::Trade() {
  const StoneTrade& trade = Shown().trade;
  const int tier = Shown().tier;
  if (const std::string_view obstacle = trade.Obstacle(tier); !obstacle.empty()) {
    PlaySound(MenuSoundIndex::CLICK);
    return Prompts::Message(Localize(obstacle));
  }
  PlaySound(MenuSoundIndex::OPEN_CARD);
  trade.Pay(tier);
  const Item yield = trade.Yield(tier);
  yield.ShowGrant(trade.Location(yield.id), false);
  // The callback may run after this panel is gone, so it holds a handle and tests it.
  DialogManager::AddOnCloseCallback([self = Handle<MergeSplitStone>(this)] {
    if (self) self->AfterTrade();
  });
}

void MergeSplitStone::AfterTrade() {
  Bench& bench = Shown();
  // A merge from 4 stones leaves 2, enough to keep the tier on the bench; from 3 it leaves 1 and
  // the bench is cleared. Gems are not looked at here, because Trade reports a lack of them.
  const bool canRepeat =
      bench.trade.Allows(bench.tier) && DataManager::I().GetStone(bench.tier) >= bench.trade.stonesIn;
  canRepeat ? bench.Show(bench.tier) : bench.Clear();
}

}  // namespace ink
