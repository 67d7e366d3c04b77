/*
 * Runs the combo blows, the counter, the strong attack and the gathering of ki. For the attacks,
 * entry resets the clock and fixes a direction, and ExcuseState then moves the fighter or spawns
 * effects as time passes. A message through ReloadState reports contact: it can end the combo's
 * lunge, and it turns the counter stance and the rush into their strikes, with the clock back at
 * 0. Derived classes read the flags and IsOver to decide when to leave.
 */
#include "fight/states/MeleeStates.h"

#include "fight/arena/Arena.h"
#include "fight/body/AnimationIndex.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr float kSlashSeconds = 1.5f;
// Taken without a check by Transform, which is reached only with full ki.
constexpr float kTransformCost = 50;

}  // namespace

void AtkComboState::LoadData() { Effects().AddNewTemplate(StateData().fx.source, 1); }

void AtkComboState::EnterState() {
  _runStateTime = 0;
  _atkSpeed = StateData().spdMax;
  _atkDirection = _parent.GetAtkDirection();
  result_ = {};
  _isAttack = isSpawnedFx = false;
  Replay(StateData().animATK[_comboIndex]);
  _parent.UpdateFacingEnemy();
  RunGhostFx();
  _parent.PlaySound(StateData().atkSound);
}

void AtkComboState::ReloadState(const ReloadStateParam& reloadData) {
  if (const auto* result = std::get_if<AtkReloadParam>(&reloadData)) result_ = *result;
}

void AtkComboState::ExcuseState() {
  const AtkStateData& data = StateData();
  // A hit or a guard ends the lunge, and with it the chance to spawn the slash if its time has not
  // come yet.
  if (!result_.isHitOP && !result_.isHitBlock && _runStateTime < data.moveTime) {
    Lunge();
  } else {
    StopGhostFx();
  }
  AdvanceClock();
  if (data.useDelayAttack && !_isAttack && IsPast(data.delayAttack)) {
    _isAttack = true;
    // The hit data is chosen before the collider goes live, so that a contact finds it in place.
    _parent.SetHitDataIndex(HitDataIndexName::ATK_COMBO_4);
    _parent.animator->AttackCollier().SetActive(true);
  }
}

void AtkComboState::Lunge() {
  const float dt = Time::Delta();
  Mover().moveATK(_atkDirection * _atkSpeed * dt);
  // Friction is an amount per second here, not a share as in Slowed: 600 with friction 2000 drops
  // to 400 in 0.1 s.
  _atkSpeed = std::max(_atkSpeed - StateData().friction * dt, 0.0f);
  if (isSpawnedFx || _runStateTime < StateData().fx.timeCreate) return;
  isSpawnedFx = true;
  SpawnSlash();
}

void AtkComboState::SpawnSlash() const {
  Node* slash = Spawn(StateData().fx, _parent.Right());
  if (!slash) return;
  slash->SetParent(&_parent.GetNode(), true);
  _parent.FlipFX(*slash);
  Effects().Despawn(slash, kSlashSeconds);
}

void AtkComboState::ExitState() {
  if (result_.isHitOP) _parent.RecoveryKI();
  StopGhostFx();
}

void CounterState::LoadData() {
  for (const ParticleEffect& effect : StateData().particleFx) Effects().AddNewTemplate(effect.source, 1);
  for (const Projectile& skill : StateData().projectile) Effects().AddNewTemplate(skill.source, 1);
}

void CounterState::EnterState() {
  _parent.canCounterAtk = true;
  Replay(AnimationIndex::COUNTER_PREPARE);
  RunGhostFx();
  _parent.PlaySound(SoundIndex::COUNTER);
  counterActive = false;
  _runStateTime = 0;
  spawnProjectileIndex = spawnFXIndex = 0;
  _counterSpeed = StateData().spd;
  _counterDirection = _parent.GetAtkDirection();
}

void CounterState::ReloadState(const ReloadStateParam&) {
  counterActive = true;
  // The spawn indices are not set back with the clock, so entries already spawned in this visit
  // don't come again if another message arrives.
  _runStateTime = 0;
  Replay(AnimationIndex::COUNTER);
  StopGhostFx();
  // The computer too keeps its facing, which aims the strike: turning only its body would fire the strike
  // away from an opponent who crossed over during the stance.
  _parent.UpdateFacingEnemy();
}

void CounterState::ExcuseState() {
  const CounterStateData& data = StateData();
  if (counterActive) {
    const Vec2 aim = _parent.GetAtkDirection();
    // Stops at the first entry that is not due, so the table must be in order of time: with 0.1,
    // 0.2 and 0.6, a clock at 0.25 spawns two and leaves the index at 2.
    SpawnDue(data.projectile, spawnProjectileIndex,
             [&](const Projectile& skill) { StartSkill(Spawn(skill, aim)); });
    SpawnDue(data.particleFx, spawnFXIndex, [&](const ParticleEffect& effect) { Spawn(effect, aim); });
  } else if (_runStateTime >= data.moveTime) {
    StopGhostFx();
  } else if (const float dt = Time::Delta(); dt > 0) {
    Mover().moveATK(_counterDirection * _counterSpeed * dt);
    // Friction is the share of speed kept per frame here: with 0.9, 400 goes to 360 and then 324.
    // Frames without time are skipped, or a pause would wear the speed down.
    _counterSpeed *= data.friction;
  }
  AdvanceClock();
}

void CounterState::ExitState() {
  _parent.canCounterAtk = false;
  StopGhostFx();
}

void ChargeEnergyState::EnterState() {
  isActiveCharge = isMaxKi = false;
  if (_parent.KI() < _parent.MaxKI()) {
    Play(AnimationIndex::CHARGE_LOOP);
    waitTime = Sheet().chargeEnergyData.waitTime;
  } else if (_parent.isMaxPowerLevel()) {
    isMaxKi = true;
    Play(AnimationIndex::IDLE);
    // There is nothing to wait for, so a release ends the state at once.
    waitTime = -1;
  } else {
    Transform();
  }
}

void ChargeEnergyState::Transform() {
  // Makes room below the maximum, so that Flow has something to refill after the transformation.
  SpendKI(kTransformCost);
  _parent.PowerUpLevel();
  Effects().ShowAuraTranform(true);
  Play(AnimationIndex::TRANSFORM);
  _parent.PlaySound(SoundIndex::TRANSFORM);
  Effects().ActiveSuperAuraFX();
  // Read after PowerUpLevel, so it comes from the sheet that holds at the new level.
  waitTime = Sheet().chargeEnergyData.tranformTime;
}

void ChargeEnergyState::ExcuseState() {
  if (!isMaxKi) isActiveCharge ? Flow() : Wait();
  _parent.UpdateFacingEnemy();
}

void ChargeEnergyState::Wait() {
  // Tested before the subtraction: 0.03 with frames of 0.02 goes to 0.01, then to -0.01, and the
  // third call starts the charge.
  if (waitTime < 0) {
    isActiveCharge = true;
    Play(AnimationIndex::CHARGE_LOOP);
    Effects().ShowAuraTranform(false);
    Effects().ShowAura(true);
  }
  waitTime -= Time::Delta();
}

void ChargeEnergyState::Flow() {
  if (_parent.KI() < _parent.MaxKI()) {
    if (CanGain()) _parent.GainKI(Time::Delta() * Sheet().chargeEnergyData.recoverySpd);
    return;
  }
  // Reached once per visit, since isMaxKi then keeps ExcuseState from calling Flow.
  OnFull();
  isMaxKi = true;
  Effects().ShowAura(false);
  Play(AnimationIndex::IDLE);
}

void ChargeEnergyState::ExitState() { Effects().ShowAura(false); }

void SuperMoveState::EnterState() {
  _runStateTime = 0;
  _pushSpeed = StateData().spdMax;
  _atkDirection = _parent.GetAtkDirection();
  _isHitOP = false;
  Replay(AnimationIndex::SUPER_ATK_DASH);
  RunGhostFx();
  _parent.PlaySound(StateData().pushSound);
  Arena::I().GetCamera().ShakeShort();
}

void SuperMoveState::ReloadState(const ReloadStateParam&) {
  _isHitOP = true;
  // From here endAtkTime counts from the contact, not from the start of the rush.
  _runStateTime = 0;
  StopGhostFx();
  Play(AnimationIndex::SUPER_ATK);
  _parent.PlaySound(StateData().atkSound);
}

void SuperMoveState::ExcuseState() {
  if (!_isHitOP && _runStateTime < StateData().moveTime) {
    Mover().moveATK(_atkDirection * _pushSpeed * Time::Delta());
    _pushSpeed = Slowed(_pushSpeed, StateData().friction);
  } else {
    StopGhostFx();
  }
  AdvanceClock();
}

}  // namespace ink
