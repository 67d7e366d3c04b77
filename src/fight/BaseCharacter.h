#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "fight/data/CharacterInfo.h"
#include "fight/states/BasicState.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

namespace ink {

class AudioHandle;
class FighterAnimator;
class FighterEffectSpam;
class FighterHud;
class FighterMoveController2D;
class GhostEffect;
class HitState;
class ReserveButton;

/// One member of a fighter's team.
struct BaseCharInfo {
  /// A row of the hero table, or of the computer fighters' table.
  int charId = 0;
  bool isHero = false;
  int level = 0;
  int rankUp = 0;
  std::vector<CharacterInfo> levelPowerInfo;
  int maxHP = 0;
  /// At 0 or less the member has fallen.
  int hp = 0;
  float maxKI = 0;
  float ki = 0;
};

/// One side of a battle: a team of up to three members, one of them in play, driven by a state machine. It
/// deals and takes every hit, and replaces a member who falls. `PlayerControl` and `NpcControl` add what
/// differs between the two sides. Its node is at the centre of the body, at the top of the scene.
class BaseCharacter : public Component {
 public:
  BaseCharacter();
  ~BaseCharacter() override;

  // --- The battle's calls

  /// Builds the team and the states. The fighter then waits for `StartFight`.
  virtual void InitFighter(std::span<const int> charIds, bool isHero);
  /// The same for the side's first member alone, who fights with these stat sheets as its power levels.
  void InitFighter(std::vector<CharacterInfo> _lvPowerInfo);
  /// Makes each the other's opponent.
  static void Oppose(BaseCharacter& one, BaseCharacter& other);
  void StartFight();
  void OnWin();
  void OnPause();
  void OnResume();
  /// Knocks the whole team out.
  void OnDead();
  /// Brings the whole team back to full health.
  void Reborn();
  /// Puts the member of this team slot in play.
  virtual void SwitchChar(int id);
  /// Registers the effects and skills of every member at every power level, as switching to each would,
  /// so that a switch or a first move in the fight builds nothing. For the loading, under its cover.
  void LoadTeam();
  void SetTraining(bool isTraining) { trainingMode = isTraining; }
  void PlayAnimation(std::string_view animName);
  bool PlaySound(SoundIndex sound);

  // --- The team

  const BaseCharInfo& currentCharInfo() const { return baseCharInfos.at(static_cast<size_t>(currentChar)); }
  const CharacterInfo& currentPowerData() const;
  bool isMaxPowerLevel() const;
  bool showPowerAura() const { return currentPowerLevel > 0; }
  /// Moves on to the member's next stat sheet, if it has one. Hit points already lost stay lost.
  void PowerUpLevel();
  /// No member has fallen.
  bool AllRight() const;
  /// The last member has fallen.
  bool isDead() const { return _isDead; }

  int HP() const { return currentCharInfo().hp; }
  int MaxHP() const { return currentCharInfo().maxHP; }
  /// A loss may be a critical one, and may knock the member out. Every change shows as a number.
  void SetHP(int value);
  float KI() const { return currentCharInfo().ki; }
  float MaxKI() const { return currentCharInfo().maxKI; }
  void SetKI(float value);
  /// Up to the maximum.
  void GainKI(float amount);
  /// The reward for a combo step that landed.
  virtual void RecoveryKI() = 0;

  // --- Hits

  /// Null when the stat sheet lacks the hit.
  const HitData* GetHitData(HitDataIndexName index) const { return currentPowerData().FindHit(index); }
  void SetHitDataIndex(HitDataIndexName index) { currentHitDataIndex = index; }
  /// The attack collider has touched the opponent at `position`.
  void hitOpponent(Vec2 position);
  /// Takes a hit that landed at `position`: blocks it, counters it or reels from it.
  virtual void OnGetHit(const HitData& hit, Vec2 position);

  // --- States

  StateID stateID() const { return currentState->ID(); }
  /// Refused once the fighter is dead.
  void ChangeState(BasicState& nextState);
  /// Changes to the state if it can be entered.
  bool TryState(BasicState& nextState);
  /// The opponent has entered this state, or is charging a strong skill.
  virtual void AlertAI(StateID) {}
  virtual void AlertUltimateMove() {}

  // --- Place and facing

  BaseCharacter& Opponent() const { return *_oppenent; }
  Vec2 Position() const { return GetNode().Position(); }
  void SetPosition(Vec2 position) { GetNode().SetPosition(position); }
  /// The body is mirrored: it faces left.
  bool Flip() const { return bodyTrans->Scale().x < 0; }
  Vec2 Right() const { return Flip() ? -bodyTrans->Right() : bodyTrans->Right(); }
  Vec2 Up() const { return bodyTrans->Up(); }
  /// The angle of `Right`.
  float EulerRight() const { return Flip() ? bodyTrans->Rotation() + 180 : bodyTrans->Rotation(); }
  /// The unit vector to the opponent; zero when there is none or the two coincide.
  Vec2 GetOpDirection() const;
  float GetOpDistance() const;
  /// Forward on the ground, at the opponent in the air.
  Vec2 GetAtkDirection() const;
  /// The world position of an offset from the centre whose x points forward.
  Vec2 CalculatorSpawnPosition(Vec2 offset) const { return bodyTrans->WorldTransform().Apply(offset); }
  void UpdateFacingEnemy();
  /// Faces right for 0 and above.
  void UpdateFacingEnemy(float direct);
  /// Turns the body to the opponent, but leaves `isFacingRight`.
  void ForceFacingEnemy();
  void StopFacingEnemy() { bodyTrans->SetRotation(0); }
  /// Keeps an effect that is turned by `EulerRight` upright.
  void FlipFX(Node& tf) const;

  void Load(TemplateReader& reader) override;

  /// Of the member in play.
  int Level = 0;
  int rankUp = 0;
  int def = 0;
  /// The chance and the size, in percent, of a critical hit on this fighter.
  int _critRate = 0;
  int _critValue = 0;

  Handle<BaseCharacter> _oppenent;
  /// The layers of the opponent's body.
  LayerMask opMask;
  Handle<FighterAnimator> animator;
  Handle<FighterEffectSpam> effectSpam;
  Handle<GhostEffect> ghostEffect;
  Handle<AudioHandle> audioHandle;
  Handle<FighterMoveController2D> moveHandler;
  Handle<Node> bodyTrans;

  std::vector<BaseCharInfo> baseCharInfos;
  int currentChar = 0;
  int currentPowerLevel = 0;

  /// An ultimate or ultra move is running.
  bool isStrongSkill = false;
  bool isFacingRight = true;
  /// Open to the computer's dash attack.
  bool canBeDashAtk = false;
  bool canCounterAtk = false;
  /// The player takes no damage; the computer does not act.
  bool trainingMode = false;
  bool LockUltraSkill = false;
  /// What the attack collider delivers next.
  HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;

  BasicState* currentState = &nullState_;
  std::unique_ptr<BasicState> idleState;
  std::unique_ptr<BasicState> moveState;
  std::array<std::unique_ptr<BasicState>, GameConfig::MAX_ATK_COMBO> atkComboState;
  std::unique_ptr<BasicState> dashState;
  std::unique_ptr<BasicState> blockState;
  std::unique_ptr<BasicState> counterState;
  std::unique_ptr<BasicState> chargeEnergyState;
  std::unique_ptr<BasicState> normalMoveState;
  std::unique_ptr<BasicState> ultimateMoveState;
  std::unique_ptr<BasicState> ultraMoveState;
  std::unique_ptr<BasicState> superMoveState;
  std::unique_ptr<HitState> hitNormalState;
  std::unique_ptr<HitState> hitHardState;
  std::unique_ptr<BasicState> deadState;
  std::unique_ptr<BasicState> winState;

 protected:
  virtual bool IsPlayer() const = 0;
  virtual void MakeFSM() = 0;
  /// Takes the hit's damage from the member in play.
  virtual void OnGetDame(const HitData& hit, bool isHitBlock) = 0;
  /// The whole team has fallen: tells the battle, and the opponent if it has won.
  virtual void ReportDefeat() = 0;

  BaseCharInfo& MemberInPlay() { return baseCharInfos.at(static_cast<size_t>(currentChar)); }
  /// Sets the hit points without any of the consequences of a blow.
  void ResetHP(int value);
  /// Fills the ki of every member but the first.
  void ChargeReserves();
  /// One frame of the current state.
  void RunState();

  /// The share of a hit's damage that passes a guard.
  static constexpr float kBlockedShare = 0.1f;

 private:
  FighterHud* Hub() const;
  void MakeFighter();
  void TurnBody(bool toTheRight);
  void ShowReserves();
  void UpdateHpUI() const;
  void ShowReserve(ReserveButton& button, int slot);
  void SwapReserves(int oldSlot);
  void WearLook();
  void LoadStateData();
  void OnMemberFallen();
  Routine IEReborWithChar(int slot);
  Routine IEDead();
  Routine WaitForOpponentsSkill();

  bool Counters(const HitData& hit) const;
  void StrikeBack(const HitData& hit, Vec2 position);
  void Reel(const HitData& hit);
  void ShowLanded(const HitData& hit, Vec2 position);
  void ShowBlocked();

  NullState nullState_;
  bool isIniting = false;
  bool _isDead = false;
  bool isIEDead = false;
  /// A member has fallen and the next has not come in yet.
  bool isSwitchWenDead = false;
  bool hasWon_ = false;
  TaskId switchRoutine_ = TaskId::None;
};

}  // namespace ink
