/*
 * Draws one hero's card from the hero table and the save, and lets its owner mark it as chosen.
 * OnShow fills every part that depends on the hero; ShowInfor builds on it and then replaces only
 * what the progress bar says. Selection is separate state, which OnShow leaves as it was.
 */
#include "progression/heroes/CardHero.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "core/save/DataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroProgress.h"
#include "shell/widgets/Portraits.h"

namespace ink {
namespace {

constexpr Color kSelectedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

INK_COMPONENT(CardHero);

void CardHero::Load(TemplateReader& reader) {
  reader.BindOwn(imgBackground);
  reader.Bind("imgAvatar", imgAvatar);
  reader.Bind("objSelect", objSelect);
  reader.Bind("txtName", txtName);
  reader.Bind("imgRank", imgRank);
  reader.Bind("progress", progress_);
}

void CardHero::OnShow(int hero) {
  const HeroDataRecord& row = ConfigDataManager::Hero(hero);
  index_fighter = hero;
  SetActive(true);
  imgRank->SetSprite(RankArt::spriteRanks(row.getRank()));
  imgBackground->SetSprite(RankArt::spriteBluprintCardBg(row.getRank()));
  ShowPortrait(*imgAvatar, row.getSprite2(true));
  txtName->SetText(row.name);
  progress_->Show(DataManager::I().GetFragment(hero), row.ValueStoneRequire());
}

void CardHero::ShowInfor(int hero, int value) {
  OnShow(hero);
  // Has to follow OnShow, whose own call to progress_ would put the held and needed fragments back
  // over the amount.
  progress_->ShowAmount(value);
}

void CardHero::OnSelectedCard(bool isSelected) const {
  objSelect->SetActive(isSelected);
  imgBackground->blocks = !isSelected;
  imgBackground->color = isSelected ? kSelectedTint : Color::White();
}

}  // namespace ink
