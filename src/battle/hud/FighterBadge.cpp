/*
 * Shows a fighter's portrait, frame colour and name from a single id. The isHero flag picks the
 * table that the id is looked up in, so the same number means different fighters on the two sides.
 */
#include "battle/hud/FighterBadge.h"

#include "core/config/ConfigDataManager.h"
#include "fight/look/Portrait.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace ink {
namespace {

constexpr Color kDarkFrame = Color::Rgb(0x55506e);

}  // namespace

INK_COMPONENT(FighterBadge);

void FighterBadge::Load(TemplateReader& reader) {
  reader.Bind("portrait", portrait_);
  // Frame and name may be missing from a template, so Show tests both handles before using them.
  reader.BindOptional("frame", frame_);
  reader.BindOptional("txtName", name_);
}

void FighterBadge::Show(int charId, bool isHero, bool isFallen) {
  const FighterKind kind = isHero ? FighterKind::Hero : FighterKind::Computer;
  const ConfigDataManager& tables = ConfigDataManager::I();
  portrait_->Show(
      kind, charId,
      isHero ? tables.configHeroData[charId].getSkin() : tables.configFighterNPC[charId].skin_name);
  // Written on every call, so a badge that is reused for a standing fighter loses the grey of a
  // fallen one.
  portrait_->greyed = isFallen;
  if (frame_) frame_->color = isFallen ? kDarkFrame : FighterLooks::ColorOf(kind, charId);
  if (!name_) return;
  name_->SetText(isHero ? tables.configHeroData[charId].name : tables.configFighterNPC[charId].DisplayName());
}

}  // namespace ink
