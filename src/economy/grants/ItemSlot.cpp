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
  reader.BindOptional("card", card_);
  reader.BindOptional("glow", glow_);
}

void ItemSlot::Show(const Item& item) {
  const bool isHero = item.type == TypeItem::HERO;
  icon_->SetSprite(item.Icon());
  icon_->SetActive(!isHero);
  portrait_->SetActive(isHero);
  if (isHero) ShowPortrait(*portrait_, ConfigDataManager::Hero(item.id).getSprite2(true));
  amount_->SetText(fmt::format("x{}", item.value));
  if (card_) card_->SetSprite(RankArt::spriteBluprintCardBg(item.Rank()));
  if (glow_) glow_->color = RankArt::color_Rank(item.Rank());
}

void FragmentBar::Load(TemplateReader& reader) {
  reader.BindOwn(imgProgress);
  reader.Bind("txtPogress", txtPogress);
  reader.Bind("objArrow", objArrow);
}

void FragmentBar::Show(int hero) {
  const ConfigUpgradeHeroRecord& prices = ConfigDataManager::HeroPrices();
  const bool isUnlocked = ConfigDataManager::Hero(hero).getUnlocked();
  const int need = isUnlocked ? prices.GetFragmentUpgrade(hero) : prices.GetFragmentUnlock(hero).value;
  const int have = DataManager::I().GetFragment(hero);
  objArrow->SetActive(have >= need);
  imgProgress->SetProgress(have, need);
  imgProgress->fillColor = Theme::GetColor(have >= need ? "green" : "cyan");
  txtPogress->SetText(fmt::format("{}/{}", have, need));
}

}  // namespace ink
