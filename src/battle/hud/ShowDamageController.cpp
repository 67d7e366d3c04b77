/*
 * Spawns a floating number for each health change, picks its template by the sign and the crit
 * flag, and hands it back to the pool after a fixed time.
 */
#include "battle/hud/ShowDamageController.h"

#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr float kShownSeconds = 0.75f;

}  // namespace

INK_COMPONENT(ShowDamageController);

void ShowDamageController::Load(TemplateReader& reader) {
  reader.Require("objShowDamage", objShowDamage);
  reader.Require("objShowDamageCrit", objShowDamageCrit);
  reader.Require("objShowAddHP", objShowAddHP);
  reader.BindOwn(pool_);
}

void ShowDamageController::OnShow(int damage, Vec2 pos, bool isCrit) {
  if (damage == 0) return;
  // The sign is tested first, so a gain uses the healing template even when isCrit is set.
  const Template* kind = damage < 0 ? objShowAddHP : isCrit ? objShowDamageCrit : objShowDamage;
  Node& number = pool_->Spawn(*kind, pos);
  number.SetAsLastSibling();
  // Widened before abs, because the lowest int has no positive counterpart in 32 bits.
  number.GetInChildren<Text>()->SetNumber(std::abs(std::int64_t{damage}));
  pool_->Despawn(&number, kShownSeconds);
}

}  // namespace ink
