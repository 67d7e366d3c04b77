/*
 * Shows or clears one hero fragment and keeps its id and rank for the host dialog to read.
 */
#include "progression/stones/CardConvert.h"

#include "core/heroes/RankArt.h"
#include "economy/grants/Item.h"
#include "economy/grants/ItemSlot.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Image.h"

namespace ink {

INK_COMPONENT(CardConvert);

void CardConvert::Load(TemplateReader& reader) {
  reader.Bind("heroCard", card_);
  reader.Bind("imgRank", rank_);
  reader.Bind("objActive", active_);
}

void CardConvert::OnShowData(int id) {
  const Item fragment{TypeItem::HERO, 1, id};
  idHero = id;
  rank = fragment.Rank();
  card_->SetActive(true);
  card_->Show(fragment);
  rank_->SetActive(true);
  rank_->SetSprite(RankArt::spriteRanks(rank));
}

// The rank falls back to dd, so idHero alone tells whether the side is filled. The mark goes off
// too, so the host must set it again after a reset.
void CardConvert::OnReset() {
  idHero = kEmpty;
  rank = ERank::dd;
  card_->SetActive(false);
  rank_->SetActive(false);
  ShowActive(false);
}

}  // namespace ink
