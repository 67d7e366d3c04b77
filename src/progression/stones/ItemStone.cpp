/*
 * Draws a stone card with its count, and raises OnSelected with its tier when tapped.
 */
#include "progression/stones/ItemStone.h"

#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "economy/grants/ItemSlot.h"
#include "gui/Sounds.h"
#include "platform/render/Drawable.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {

INK_COMPONENT(ItemStone);

void ItemStone::Load(TemplateReader& reader) {
  reader.Read("ID", ID);
  reader.Bind("stoneCard", card_);
  reader.Bind("stoneCard/amount", count_);
  reader.Bind("objSelect", selection_);
  reader.Handler("OnClickButton", &ItemStone::OnClickButton);
}

void ItemStone::OnShow() { OnShow(ID, DataManager::I().GetStone(ID)); }

void ItemStone::OnShow(int id, int value) {
  ID = id;
  card_->SetActive(true);
  card_->Show(Item{TypeItem::STONE, value, id});
  // A count of zero is tinted rather than hidden, which is how a bench marks a stone that the
  // player lacks.
  card_->GetNode().Get<TintGroup>()->color = value > 0 ? Color::White() : RankArt::kLockedTint;
  count_->SetNumber(value);
}

// The tier is cleared with the picture, so a tap that still arrives on an empty place raises
// kNoTier.
void ItemStone::OnReset() {
  ID = StoneTrade::kNoTier;
  card_->SetActive(false);
}

void ItemStone::OnClickButton() {
  PlaySound(MenuSoundIndex::CLICK);
  OnSelected.Raise(ID);
}

}  // namespace ink
