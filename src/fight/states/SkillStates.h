#pragma once

#include "fight/states/FighterState.h"

namespace ink {

/// Throws a ki blast, with each hand in turn.
class NormalMoveState : public FighterState {
 public:
  explicit NormalMoveState(BaseCharacter& parent) : FighterState(parent, StateID::NormalMoveStateID) {}

  void LoadData() override;
  bool CanEnterState() const override { return _parent.KI() >= StateData().kiCost; }
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override { isLeftHand = !isLeftHand; }

 protected:
  const NormalMoveData& StateData() const { return Sheet().normalMoveData; }

 private:
  bool isLeftHand = false;
  bool isSpawnParticle = false;
  bool isSpawnProjectile = false;
};

/// The course of an ultimate or ultra move: a charge-up that is open to a dash attack, the launch of its
/// skill, and then whatever the skill reports. What it spawns and does not return itself ends with the state.
class StrongSkillState : public FighterState {
 public:
  void LoadData() override;
  bool CanEnterState() const override { return _parent.KI() >= StateData().kiCost; }
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam& reloadData) override;
  void ExitState() override;

 protected:
  /// `id` is that of the ultimate move or of the ultra move.
  StrongSkillState(BaseCharacter& parent, StateID id) : FighterState(parent, id) {}

  /// Whether the move's variants by rank apply.
  virtual bool UsesRankVariants() const { return false; }
  /// The skill is due. A move with a flash jumps to the opponent first.
  virtual void Launch();
  /// The sounds and camera work of the launch.
  virtual void OnLaunch() = 0;
  /// The skill's right vector, for an ultra move that is aimed.
  virtual Vec2 UltraAim(Vec2 /*spawnPosition*/) const { return atkDirection; }
  /// Asked in each frame of a struggle.
  virtual bool Pushes() = 0;
  virtual void OnStruggle() {}
  virtual HitDataIndexName LostStruggleHit() const { return HitDataIndexName::ULTIMATE_NORMAL; }

  const StrongMoveData& StateData() const;
  const Projectile& Skill() const;
  Vec2 FlashTarget() const;
  void SpawnSkill();

 private:
  bool IsUltra() const { return ID() == StateID::UlTraMoveStateID; }
  bool IsByRank() const { return UsesRankVariants() && StateData().useDataWithRankUp; }
  void SpawnEffects();
  void Keep(const TimedSpawn& entry, Node* instance, std::vector<Handle<Node>>& list);

  /// What is kept until the skill spawns, and until the state ends.
  std::vector<Handle<Node>> prepareFxSpawn;
  std::vector<Handle<Node>> auraFxSpawn;
  size_t spawnPrepareFxIndex = 0;
  size_t spawnAuraFxIndex = 0;
  Vec2 atkDirection{0};
  Handle<BaseSkill> superSkill;
  bool isSpawnProjectile = false;
  /// Push mode: the move no longer ends by the clock.
  bool hitUltimateMove = false;
};

}  // namespace ink
