/*
 * Draws one team slot as either a hero or an invitation. Show decides which, ShowHero fills in the
 * hero's figure, rank, name and level, and SetFilled switches between the two sets of nodes, so
 * that they are never both visible.
 */
#include "shell/menu/TeamStand.h"

#include "core/config/ConfigDataManager.h"
#include "core/heroes/RankArt.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"

namespace ink {

INK_COMPONENT(TeamStand);

void TeamStand::Load(TemplateReader& reader) {
  reader.Require("slot", slot_);
  reader.Bind("heroUI", heroUI);
  reader.Bind("menuRank", menuRank);
  reader.Bind("imgBtn", imgBtn);
  reader.Bind("plate", plate_);
  reader.Bind("plate/rank", rank_);
  reader.Bind("plate/name", name_);
  reader.Bind("plate/level", level_);
}

void TeamStand::Show(int heroId) const {
  if (!ConfigDataManager::I().configHeroData.Contains(heroId)) return SetFilled(false);
  try {
    ShowHero(heroId);
  } catch (const std::exception& error) {
    Log::Warning("[MenuView] HERO{} error: {}", slot_, error.what());
    // ShowHero turns the hero's nodes on before it fills them, so a failure halfway must turn them
    // off again. The slot then looks empty and the rest of the menu still draws.
    SetFilled(false);
  }
}

void TeamStand::ShowHero(int heroId) const {
  const HeroDataRecord& hero = ConfigDataManager::Hero(heroId);
  SetFilled(true);
  heroUI->OnShow(heroId);
  menuRank->color = RankArt::color_Rank(hero.getRank());
  rank_->SetSprite(RankArt::spriteRanks(hero.getRank()));
  name_->SetText(hero.name);
  // Levels are stored from 0 and shown from 1: a stored 4 reads as 5.
  level_->SetKey("Menu.HeroLevel", hero.getLevel() + 1);
}

void TeamStand::SetFilled(bool isFilled) const {
  heroUI->SetActive(isFilled);
  menuRank->SetActive(isFilled);
  plate_->SetActive(isFilled);
  imgBtn->SetActive(!isFilled);
}

}  // namespace ink
