/*
 * Runs the ki blast and the strong moves by a clock that restarts at zero on entry; flags and
 * indexes record what has already been spawned. A strong move charges, calls Launch until
 * SpawnSkill has run, and then waits for its end time or for the skill's reports, which arrive
 * through ReloadState. Subclasses fill in the launch, the aim and the pushing. Spawned nodes that
 * do not return themselves are held in two lists, one emptied at the launch and both on exit.
 */
#include "fight/states/SkillStates.h"

#include "fight/BaseSkill.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/FighterMoveController2D.h"
#include "fight/data/ByRank.h"

namespace ink {
namespace {

constexpr int kPreloadedBlasts = 3;
// Counted from the blast's spawn, not from the start of the state, so a blast may outlast the
// throw.
constexpr float kBlastSeconds = 2;

}  // namespace

void NormalMoveState::LoadData() {
  Effects().AddNewTemplate(StateData().projectile.source, kPreloadedBlasts);
  Effects().AddNewTemplate(StateData().particleFx.source, kPreloadedBlasts);
}

void NormalMoveState::EnterState() {
  SpendKI(StateData().kiCost);
  _parent.ForceFacingEnemy();
  _parent.PlaySound(SoundIndex::NORMAL_SKILL);
  Replay(isLeftHand ? StateData().anim0 : StateData().anim1);
  // The state object is used again for the next blast; with the flags still set, nothing more
  // would spawn.
  isSpawnParticle = isSpawnProjectile = false;
  _runStateTime = 0;
}

void NormalMoveState::ExcuseState() {
  const NormalMoveData& data = StateData();
  AdvanceClock();
  // Particle and blast have times of their own and may come in either order, or in the same frame.
  if (!isSpawnParticle && IsPast(data.particleFx.timeCreate)) {
    isSpawnParticle = true;
    Spawn(data.particleFx, _parent.GetOpDirection());
  }
  if (!isSpawnProjectile && IsPast(data.projectile.timeCreate)) {
    isSpawnProjectile = true;
    Node* blast = Spawn(data.projectile, _parent.GetOpDirection());
    StartSkill(blast);
    Effects().Despawn(blast, kBlastSeconds);
  }
}

// Chosen by the state's id, so the rest of the class works on either move without knowing which.
const StrongMoveData& StrongSkillState::StateData() const {
  if (IsUltra()) return Sheet().ultraMoveData;
  return Sheet().ultimateMoveData;
}

const Projectile& StrongSkillState::Skill() const {
  return IsByRank() ? AtRank(StateData().projectiles, _parent.rankUp) : StateData().projectile;
}

void StrongSkillState::LoadData() {
  for (const ParticleEffect& effect : StateData().prepareFx) Effects().AddNewTemplate(effect.source, 1);
  for (const ParticleEffect& effect : StateData().auraFx) Effects().AddNewTemplate(effect.source, 1);
  // Skill() picks the variant by the present rankUp, so the rank must be set before the templates
  // are loaded.
  Effects().AddNewTemplate(Skill().source, 1);
}

void StrongSkillState::EnterState() {
  const StrongMoveData& data = StateData();
  _parent.isStrongSkill = true;
  _parent.ForceFacingEnemy();
  SpendKI(data.kiCost);
  Replay(IsByRank() ? AtRank(data.anims, _parent.rankUp) : data.anim);
  // Fixed at entry: the effects, and a skill that is not aimed, keep this direction even if the
  // opponent changes sides.
  atkDirection = _parent.GetOpDirection();
  _runStateTime = 0;
  spawnPrepareFxIndex = spawnAuraFxIndex = 0;
  isSpawnProjectile = hitUltimateMove = false;
  superSkill = nullptr;
}

void StrongSkillState::ExcuseState() {
  const bool isCharging = _runStateTime < StateData().chargeEnergyTime;
  // canBeDashAtk still holds the value of the last frame, so the opponent is alerted only in the
  // first charging frame. Moving the assignment below above this line would silence the alert.
  if (isCharging && !_parent.canBeDashAtk) _parent.Opponent().AlertUltimateMove();
  _parent.canBeDashAtk = isCharging;

  SpawnEffects();
  // Launch may take several frames; it is repeated until SpawnSkill sets the flag.
  if (!isSpawnProjectile && IsPast(Skill().timeCreate)) Launch();
  // Pushes stands last because asking it can have side effects, such as tracking a tap.
  if (hitUltimateMove && superSkill && Pushes()) superSkill->OwnerPushSpeed(StateData().pushSpeed);
  // The clock moves on last, so the first frame after entry still works with time zero.
  AdvanceClock();
}

void StrongSkillState::SpawnEffects() {
  const StrongMoveData& data = StateData();
  // Builds the callback that spawns one effect, flips it to the fighter's side and files it in the
  // given list. The list is held by reference, which works because both lists are members.
  const auto into = [this](std::vector<Handle<Node>>& list) {
    return [this, &list](const ParticleEffect& effect) {
      Node* instance = Spawn(effect, atkDirection);
      if (instance) _parent.FlipFX(*instance);
      Keep(effect, instance, list);
    };
  };
  SpawnDue(data.auraFx, spawnAuraFxIndex, into(auraFxSpawn));
  if (!IsByRank()) return SpawnDue(data.prepareFx, spawnPrepareFxIndex, into(prepareFxSpawn));

  // By rank, the entries are alternatives and not a sequence: a single one is spawned, and the
  // index serves as a mark that goes from 0 to 1. The check for an empty list must precede AtRank.
  if (spawnPrepareFxIndex > 0 || data.prepareFx.empty()) return;
  const ParticleEffect& variant = AtRank(data.prepareFx, _parent.rankUp);
  if (!IsPast(variant.timeCreate)) return;
  ++spawnPrepareFxIndex;
  into(prepareFxSpawn)(variant);
}

void StrongSkillState::Keep(const TimedSpawn& entry, Node* instance, std::vector<Handle<Node>>& list) {
  if (instance && !entry.isAutoDestroy) list.emplace_back(instance);
}

Vec2 StrongSkillState::FlashTarget() const {
  // The spot lies flashDelta short of the opponent: with the opponent at x = 10, a direction of
  // (1, 0) and a delta of 2, it is x = 8.
  return _parent.Opponent().Position() - _parent.GetOpDirection() * StateData().flashDelta;
}

void StrongSkillState::Launch() {
  if (StateData().flash) Mover().Teleport(FlashTarget());
  SpawnSkill();
}

void StrongSkillState::SpawnSkill() {
  isSpawnProjectile = true;
  Arena::I().GetCamera().ShakeShort();
  OnLaunch();
  // The charge effects end with the launch, while the aura stays until the state is left.
  Effects().DespawnInstances(prepareFxSpawn);

  const Projectile& skill = Skill();
  const Vec2 position = _parent.CalculatorSpawnPosition(skill.offset);
  // An ultra move without rightProjectile is only placed; otherwise the skill also gets a
  // direction, from UltraAim for an ultra move and from the entry for an ultimate.
  Node* instance = IsUltra() && !Sheet().ultraMoveData.rightProjectile
                       ? Effects().SpawnTemplate(skill.source, position)
                       : Spawn(skill, IsUltra() ? UltraAim(position) : atkDirection);
  // Kept before it starts, since a skill may end its move on the spot.
  Keep(skill, instance, auraFxSpawn);
  superSkill = StartSkill(instance);
}

void StrongSkillState::CheckNextState() {
  // A struggle whose skill has gone back to the pool would otherwise never be told its end.
  const bool isStruggling = hitUltimateMove && superSkill && superSkill->IsRunning();
  if (!isStruggling && IsPast(StateData().endTime)) GoIdle();
}

void StrongSkillState::ReloadState(const ReloadStateParam& reloadData) {
  const auto* report = std::get_if<SuperSkillReloadParam>(&reloadData);
  // Reload data of another kind yields null and is ignored.
  if (!report) return;
  // The order matters if several flags are set: a lost struggle outranks the end of the skill, and
  // the end outranks a hit.
  if (report->isLosehitFight) {
    Arena::I().ShowPushControl(false);
    const HitData* ownHit = _parent.GetHitData(LostStruggleHit());
    // The loser takes a hit from their own data, without a direction. If there is no such data,
    // going idle still ends the move.
    ownHit ? _parent.OnGetHit(*ownHit, Vec2(0)) : GoIdle();
  } else if (report->isEndSkill) {
    GoIdle();
  } else if (report->isHitSuperSkill) {
    hitUltimateMove = true;
    OnStruggle();
  }
}

void StrongSkillState::ExitState() {
  _parent.isStrongSkill = _parent.canBeDashAtk = false;
  hitUltimateMove = false;
  Effects().DespawnInstances(auraFxSpawn);
  // Cleared here as well, since a move broken off during its charge has not been through
  // SpawnSkill.
  Effects().DespawnInstances(prepareFxSpawn);
}

}  // namespace ink
