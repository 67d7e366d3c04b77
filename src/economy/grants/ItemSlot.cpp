/*
 * Fills the widgets that display an item or a hero's fragment count. `ItemSlot` shows every item
 * through its general `Show` and then swaps the icon for a portrait if it is a hero's;
 * `FragmentBar` looks up the price that applies and leaves the drawing to `ShowCount`, which
 * callers may also use with a goal of their own.
 */
#include "economy/grants/ItemSlot.h"

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "platform/base/Theme.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "shell/widgets/Portraits.h"

namespace ink {

INK_COMPONENT(ItemSlot);
INK_COMPONENT(FragmentBar);

void ItemSlot::Load(TemplateReader& reader) {
  reader.Bind("icon", icon_);
  reader.Bind("portrait", portrait_);
  reader.Bind("amount", amount_);
  // A template may lack these three parts, hence the null checks in `Show`.
  reader.BindOptional("itemName", name_);
  reader.BindOptional("card", card_);
  reader.BindOptional("glow", glow_);
}

void ItemSlot::Show(const Item& item) {
  // This call hides the portrait and shows the icon, so it must run before the hero's part below
  // reverses both. It also resets a slot that showed a hero before.
  Show(item.Icon(), item.Rank(), item.value, item.Name());
  if (item.type != TypeItem::HERO) return;
  icon_->SetActive(false);
  portrait_->SetActive(true);
  ShowPortrait(*portrait_, ConfigDataManager::Hero(item.id).getSprite2(true));
}

void ItemSlot::Show(std::string_view sprite, ERank rank, int amount, std::string_view name) {
  icon_->SetSprite(sprite);
  icon_->SetActive(true);
  portrait_->SetActive(false);
  amount_->SetText(fmt::format("x{}", amount));
  if (name_) name_->SetText(name);
  if (card_) card_->SetSprite(RankArt::spriteBluprintCardBg(rank));
  if (glow_) glow_->color = RankArt::color_Rank(rank);
}

void FragmentBar::Load(TemplateReader& reader) {
  reader.BindOwn(imgProgress);
  reader.Bind("txtPogress", txtPogress);
  reader.Bind("objArrow", objArrow);
}

void FragmentBar::Show(int hero) {
  const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
  const bool isUnlocked = ConfigDataManager::Hero(hero).getUnlocked();
  // A locked hero is measured against its unlocking price, an unlocked one against its next
  // upgrade.
  const int need = isUnlocked ? prices.GetFragmentUpgrade(hero) : prices.GetFragmentUnlock(hero).value;
  ShowCount(DataManager::I().GetFragment(hero), need);
}

// Reaching the goal exactly counts: 10 of 10 shows the arrow and turns green. The text is not
// capped, so 12 of 10 reads "12/10".
void FragmentBar::ShowCount(int have, int need) {
  objArrow->SetActive(have >= need);
  imgProgress->SetProgress(have, need);
  imgProgress->fillColor = Theme::GetColor(have >= need ? "green" : "cyan");
  txtPogress->SetText(fmt::format("{}/{}", have, need));
}

}  // namespace ink
