/*
 * Plays the special-move banner. FxSkill switches its node on and passes the side and fighter to
 * HighLightSkill, which sets colours, direction and badge before it starts the animation. Nothing
 * here switches the node off again.
 */
#include "battle/hud/FxSkill.h"

#include "battle/hud/FighterBadge.h"
#include "platform/base/Log.h"
#include "platform/effects/Animator.h"
#include "platform/render/Drawable.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(HighLightSkill);
INK_COMPONENT(FxSkill);

void HighLightSkill::Load(TemplateReader& reader) {
  reader.Require("playerColor", playerColor_);
  reader.Require("computerColor", computerColor_);
  reader.BindOwn(animator_);
  reader.BindOwn(badge_);
  reader.BindAll("tint", tints_);
  reader.BindAll("mirror", mirrored_);
}

void HighLightSkill::OnShowFx(bool isPlayer, int charId) {
  Log::Info("isplayer: {}", isPlayer);
  for (TintGroup* tint : tints_) tint->color = isPlayer ? playerColor_ : computerColor_;
  // A horizontal scale of -1 flips the node. Both sides set it, so a banner last used by the
  // computer turns back for the player.
  for (Node* node : mirrored_) node->SetScale({isPlayer ? 1 : -1, 1});
  badge_->Show(charId, isPlayer);
  animator_->Play("Show");
}

void FxSkill::Load(TemplateReader& reader) { reader.Bind("hlSkill", hlSkill); }

void FxSkill::OnShow(bool isPlayer, int charId) {
  SetActive(true);
  hlSkill->OnShowFx(isPlayer, charId);
}

}  // namespace ink
