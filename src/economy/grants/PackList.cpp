/*
 * Lays a pack's entries over a fixed set of slots in order, drawing perks with their own icon and
 * text because they have no `Item`.
 */
#include "economy/grants/PackList.h"

#include <stdexcept>

#include "economy/grants/ItemSlot.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Localization.h"

namespace ink {
namespace {

void ShowEntry(ItemSlot& slot, const PackData& entry) {
  if (const std::optional<Item> item = entry.AsItem()) {
    slot.Show(*item);
  } else if (entry.item == PackData::Kind::REMOVE_ADS) {
    // The last branch can assume a free revival, the one kind left once items and `REMOVE_ADS` are
    // ruled out.
    slot.Show("icons/no_ads", ERank::L, entry.value, Localize("Shop.NoAds"));
  } else {
    slot.Show("icons/revive", ERank::S, entry.value, Localize("Shop.FreeRevival"));
  }
}

}  // namespace

INK_COMPONENT(PackList);

void PackList::Load(TemplateReader& reader) { reader.BindAll("slot", slots_); }

void PackList::Show(std::span<const PackData> entries) const {
  // Checked before any slot is touched, so a throw leaves the list as it was.
  if (entries.size() > slots_.size())
    throw std::length_error("the pack has more entries than its list has slots");
  for (size_t i = 0; i < slots_.size(); ++i) {
    slots_[i]->SetActive(i < entries.size());
    if (i < entries.size()) ShowEntry(*slots_[i], entries[i]);
  }
}

Vec2 PackList::PlaceOf(size_t entry) const {
  // An index past the last slot yields the position of the list itself.
  return (entry < slots_.size() ? slots_[entry]->GetNode() : GetNode()).WorldPosition();
}

}  // namespace ink
