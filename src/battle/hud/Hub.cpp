/*
 * Drives one side's health, ki, reserves and hit counter. SetHp moves the health bar at once and
 * restarts a hold, and Update drains the trailing bar once that hold is over. ShowHit plays the
 * flinch and counts hits by the time between them.
 */
#include "battle/hud/Hub.h"

#include "battle/InGameManager.h"
#include "battle/hud/CharHub.h"
#include "battle/hud/FighterBadge.h"
#include "battle/hud/SlantBar.h"
#include "fight/BaseCharacter.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

constexpr float kDelayTime = 0.8f;
/// Of the whole bar, each second.
constexpr float kDrainSpeed = 0.3f;
constexpr float kDangerShare = 0.25f;
/// A special move may pause this much longer between its hits.
constexpr float kStrongSkillGrace = 1;
constexpr int kMostShownHits = 99;

}  // namespace

INK_COMPONENT(Hub);

void Hub::Load(TemplateReader& reader) {
  reader.Read("isShowHit", isShowHit);
  reader.Read("hitTimer", hitTimer);
  reader.BindAll("charHub", charHubs);
  // Must follow BindAll, since it copies the bound handles as the interface pointers that
  // ReserveButtons returns.
  buttons_.assign(charHubs.begin(), charHubs.end());
  reader.Bind("IMG_AVATAR", IMG_AVATAR);
  // The same node is bound twice, as the badge and as the animator of its flinch.
  reader.Bind("IMG_AVATAR", flinch_);
  reader.Bind("IMG_HP", IMG_HP);
  reader.Bind("IMG_DELAYHP", IMG_DELAYHP);
  reader.Bind("IMG_KI", IMG_KI);
  reader.Bind("TXT_KI", TXT_KI);
  reader.Bind("animationHit", animationHit);
  reader.Bind("txtHits", hits_);
  reader.Bind("danger", danger_);
}

void Hub::SetAvatar(int charId, bool isHero) {
  isPlayer = isHero;
  IMG_AVATAR->Show(charId, isHero);
}

void Hub::SetHp(float hp) {
  // The trail restarts from the health before this hit if the last hold is over or healing has
  // passed the trail. During a hold it stays, so hits from 0.8 to 0.7 to 0.5 in quick succession
  // drain as one loss from 0.8.
  if (IMG_HP->fillAmount > IMG_DELAYHP->fillAmount || mLastTime < 0) {
    IMG_DELAYHP->fillAmount = IMG_HP->fillAmount;
  }
  mLastTime = kDelayTime;
  IMG_HP->fillAmount = hp;
  danger_->fillAmount = hp <= kDangerShare ? hp : 0;
}

void Hub::SetKi(float ki, float maxKi) {
  TXT_KI->SetNumber(TruncateToInt(ki));
  IMG_KI->fillAmount = ki / maxKi;
}

void Hub::Update() {
  mLastTime -= Time::Delta();
  if (mLastTime >= 0) return;
  float& trail = IMG_DELAYHP->fillAmount;
  // The health bar is the floor: a trail at 0.8 over health at 0.5 needs one second to close.
  trail = std::max(IMG_HP->fillAmount, trail - kDrainSpeed * Time::Delta());
}

void Hub::ShowHit() {
  flinch_->Play("Hit");
  if (!isShowHit) return;
  const InGameManager& battle = InGameManager::I();
  // The counter is on the side being hit, so the attacker is the opposite fighter.
  const BaseCharacter& attacker = isPlayer ? *battle.npcP2 : *battle.playerP1;
  const double gap = Time::Now() - std::exchange(lastHitTime, Time::Now());
  const bool isOneSkill = attacker.isStrongSkill && gap < hitTimer + kStrongSkillGrace;
  if (isOneSkill) Log::Info("----------------------------------->> skip time combo, hit:{}", hitCount);
  // With hitTimer at 0.5, a gap of 1.2 seconds continues the combo during a strong skill, but
  // otherwise starts again at 1. Only the number shown stops at 99.
  hitCount = isOneSkill || gap < hitTimer ? hitCount + 1 : 1;
  hits_->SetNumber(std::min(hitCount, kMostShownHits));
  // A single hit is not a combo, so the counter appears from the second one.
  animationHit->Play(hitCount > 1 ? "Hit" : "Hidden");
}

}  // namespace ink
