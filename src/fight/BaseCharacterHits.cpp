/*
 * Carries a blow from attacker to victim. A contact reaches hitOpponent, which looks up the hit
 * named by currentHitDataIndex and shows it as blocked or landed, unless the victim counters it.
 * The victim's OnGetHit then takes the damage, strikes back or reels. The attacker's side comes
 * first because OnGetHit can change the victim's state and, through a counter, the attacker's.
 */
#include "fight/BaseCharacter.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/states/HitStates.h"
#include "platform/base/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace ink {
namespace {

/// How far into the victim the spark of a blow appears.
constexpr float kSparkDepth = 10;
/// The victim turns white and back with no fade, which would only be a grey.
constexpr float kLightFlashSeconds = 0.045f;
constexpr float kHardFlashSeconds = 0.075f;

}  // namespace

void BaseCharacter::hitOpponent(Vec2 position) {
  if (!_oppenent || currentHitDataIndex == HitDataIndexName::NONE) return;
  BaseCharacter& victim = *_oppenent;
  // A super move ignores contact with a victim who is in the middle of a combo: no damage, effect
  // or reaction follows.
  if (stateID() == StateID::SuperMoveStateID && victim.stateID() == StateID::AtkComboStateID) return;
  const HitData* hit = GetHitData(currentHitDataIndex);
  if (!hit) return Log::Error("{} has no hit {}", GetNode().Name(), ToString(currentHitDataIndex));

  if (!victim.Counters(*hit)) {
    if (victim.stateID() == StateID::BlockStateID && !hit->canBreakBlock) {
      ShowBlocked();
    } else {
      ShowLanded(*hit, position);
    }
  }
  if (hit->index == HitDataIndexName::SUPER_ATK_PUSH) currentState->ReloadState({});
  victim.OnGetHit(*hit, position);
}

void BaseCharacter::ShowBlocked() {
  currentState->ReloadState(AtkReloadParam{.isHitBlock = true});
  if (stateID() != StateID::AtkComboStateID) return;
  effectSpam->SpawnBlockFX(_oppenent->Position());
  PlaySound(SoundIndex::HIT_3);
}

void BaseCharacter::ShowLanded(const HitData& hit, Vec2 position) {
  // The spark moves towards the opponent: with the opponent level on the right, a contact at x 100
  // puts it at 110.
  effectSpam->SpawnTemplate(hit.hitFx, position + GetOpDirection() * kSparkDepth, Right());
  PlaySound(hit.hitSound);
  if (stateID() == StateID::AtkComboStateID) currentState->ReloadState(AtkReloadParam{.isHitOP = true});
}

bool BaseCharacter::Counters(const HitData& hit) const {
  return canCounterAtk && stateID() == StateID::CounterStateID && hit.canCounter;
}

void BaseCharacter::OnGetHit(const HitData& hit, Vec2 position) {
  // A Broken hit goes through both guard and counter, straight to full damage and the reaction.
  const bool canBeStopped = hit.hitType != HitType::Broken;
  if (canBeStopped && stateID() == StateID::BlockStateID) {
    OnGetDame(hit, true);
    blockState->ReloadState({});
  } else if (canBeStopped && Counters(hit)) {
    StrikeBack(hit, position);
  } else {
    OnGetDame(hit, false);
    Reel(hit);
  }

  if (hit.hitDirection == HitDirection::None) return;
  FightCamera& camera = Arena::I().GetCamera();
  hit.hitType == HitType::Hard ? camera.ShakeNormal() : camera.ShakeShort();
}

// The answer goes straight to the attacker's OnGetHit, without hitOpponent, so its effect is
// spawned here. Without a COUNTER hit in the sheet the attacker takes nothing, but the counter
// state is still reloaded.
void BaseCharacter::StrikeBack(const HitData& hit, Vec2 position) {
  const HitData* answer = GetHitData(HitDataIndexName::COUNTER);
  if (answer) Opponent().OnGetHit(*answer, Vec2(0));
  counterState->ReloadState({});
  if (answer && hit.hitType == HitType::Normal) {
    effectSpam->SpawnTemplate(answer->hitFx, position + GetOpDirection());
  }
}

void BaseCharacter::Reel(const HitData& hit) {
  // One who has been knocked out stays down.
  if (currentState == deadState.get()) return;
  const bool isHard = hit.hitType == HitType::Hard;
  // Under a barrage the flashes would run together, and lose the victim in the glare of the skill.
  const bool isBarraged = stateID() == StateID::HitNormalStateID && _oppenent && _oppenent->isStrongSkill;
  if (isHard || !isBarraged) {
    animator->Skeleton().Flash(Color::White(), 0, isHard ? kHardFlashSeconds : kLightFlashSeconds);
  }
  HitState& reaction = isHard ? *hitHardState : *hitNormalState;
  // Handed over first, since neither ReloadState nor ChangeState below carries the hit.
  reaction.Suffer(hit);
  // A repeated hit reloads the running reaction; ChangeState would exit and re-enter it and alert
  // the opponent again.
  if (currentState == &reaction) {
    reaction.ReloadState({});
  } else {
    ChangeState(reaction);
  }
}

}  // namespace ink
