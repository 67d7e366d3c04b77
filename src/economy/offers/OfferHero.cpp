/*
 * Fills a hero figure from its config record, either when enabled, if the template names a hero,
 * or whenever the owning dialog calls Show.
 */
#include "economy/offers/OfferHero.h"

#include <fmt/core.h>

#include "core/config/ConfigDataManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/heroes/HeroUIManager.h"

namespace ink {

INK_COMPONENT(OfferHero);

void OfferHero::Load(TemplateReader& reader) {
  reader.Read("hero", hero_);
  reader.Bind("model", model_);
  reader.Bind("txtName", txtName);
  reader.Bind("rank", rank_);
  reader.BindOptional("objLocked", objLocked);
  // The two tags come as a pair, so Show tests only objLocked before it uses both.
  if (objLocked) reader.Bind("objUnlocked", objUnlocked);
}

void OfferHero::OnEnable() {
  // At -1 the figure waits for its owner to call Show.
  if (hero_ >= 0) Show(hero_);
}

void OfferHero::Show(int hero) {
  const HeroDataRecord& record = ConfigDataManager::Hero(hero);
  model_->OnShow(hero);
  txtName->SetText(record.name);
  rank_->SetSprite(fmt::format("icons/rank_{}", ToString(record.getRank())));
  if (!objLocked) return;
  objLocked->SetActive(!record.getUnlocked());
  objUnlocked->SetActive(record.getUnlocked());
}

}  // namespace ink
