/*
 * Binds a fighter's parts, runs its state machine and keeps it turned to its opponent. RunState
 * drives one frame of the current state, and ChangeState swaps states and alerts the opponent.
 * Facing is held twice, in the mirrored scale of bodyTrans and in isFacingRight, and
 * ForceFacingEnemy changes only the first. LoadStateData reads the sheet of the current member and
 * power level, so it has to run again when either changes.
 */
#include "fight/BaseCharacter.h"

#include "fight/body/AudioHandle.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/FighterMoveController2D.h"
#include "fight/body/GhostEffect.h"
#include "fight/states/HitStates.h"
#include "platform/scene/TemplateReader.h"

// The fighter's parts, its state machine and its facing. Its team is in BaseCharacterTeam.cpp, and the
// exchange of blows in BaseCharacterHits.cpp.
namespace ink {
namespace {

constexpr int kPreloadedHitEffects = 3;

}  // namespace

BaseCharacter::BaseCharacter() = default;
BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Load(TemplateReader& reader) {
  reader.Require("opMask", opMask);
  reader.Bind("BODY", bodyTrans);
  reader.BindOwn(animator);
  reader.BindOwn(effectSpam);
  reader.BindOwn(ghostEffect);
  reader.BindOwn(audioHandle);
  reader.BindOwn(moveHandler);
}

// The team must be filled first, since currentPowerData looks the member up with a checked at().
void BaseCharacter::MakeFighter() {
  GetNode().SetName((IsPlayer() ? "Player_" : "NPC_") + currentPowerData().fighterName);
  effectSpam->Init();
  audioHandle->InitAudio(currentPowerData().soundData);
  moveHandler->becameGroundedAction = [this] { effectSpam->SpawnJumpFX(); };
}

// Dereferences the states, every combo step included, so MakeFSM must have made them all.
void BaseCharacter::LoadStateData() {
  const CharacterInfo& sheet = currentPowerData();
  def = sheet.def;
  idleState->LoadData();
  moveState->LoadData();
  for (const auto& step : atkComboState) step->LoadData();
  for (const auto* state :
       {&dashState, &superMoveState, &counterState, &normalMoveState, &ultimateMoveState, &ultraMoveState}) {
    (*state)->LoadData();
  }
  for (const HitData& hit : sheet.hitDataList) effectSpam->AddNewTemplate(hit.hitFx, kPreloadedHitEffects);
  audioHandle->LoadAudio(sheet.soundData);
}

// The facing is worked out here from the positions, so both fighters should be placed beforehand.
void BaseCharacter::Oppose(BaseCharacter& one, BaseCharacter& other) {
  one._oppenent = other;
  other._oppenent = one;
  one.UpdateFacingEnemy();
  other.UpdateFacingEnemy();
}

void BaseCharacter::StartFight() {
  hasWon_ = false;
  ChangeState(*idleState);
}

void BaseCharacter::OnWin() {
  // Set before the check, because IEReborWithChar reads it to choose the next member's pose.
  hasWon_ = true;
  // A member who fell in the same exchange stays down, and leaves the pose to the next, if any.
  if (!isSwitchWenDead && !isIEDead) ChangeState(*winState);
}

void BaseCharacter::OnPause() { audioHandle->PauseSound(); }

void BaseCharacter::OnResume() { audioHandle->ResumeSound(); }

void BaseCharacter::PlayAnimation(std::string_view animName) { animator->Play(animName); }

bool BaseCharacter::PlaySound(SoundIndex sound) { return audioHandle->PlaySound(sound); }

void BaseCharacter::ChangeState(BasicState& nextState) {
  if (_isDead) return;
  // Whatever the exit sets off, such as a skill's last message, must not reach the state that is leaving.
  std::exchange(currentState, &nullState_)->ExitState();
  // Set before EnterState, so that whatever the entry calls already sees the new state's ID.
  currentState = &nextState;
  nextState.EnterState();
  if (_oppenent) _oppenent->AlertAI(nextState.ID());
}

bool BaseCharacter::TryState(BasicState& nextState) {
  if (!nextState.CanEnterState()) return false;
  ChangeState(nextState);
  return true;
}

// currentState is read twice: if ExcuseState changes the state, CheckNextState runs on the new
// one.
void BaseCharacter::RunState() {
  currentState->ExcuseState();
  currentState->CheckNextState();
}

Vec2 BaseCharacter::GetOpDirection() const {
  return _oppenent ? Normalized(_oppenent->Position() - Position()) : Vec2(0);
}

float BaseCharacter::GetOpDistance() const { return glm::distance(Opponent().Position(), Position()); }

// On the ground this follows isFacingRight and not the body, so ForceFacingEnemy does not redirect
// an attack.
Vec2 BaseCharacter::GetAtkDirection() const {
  if (!moveHandler->isGrounded() && _oppenent) return GetOpDirection();
  return {isFacingRight ? 1 : -1, 0};
}

void BaseCharacter::UpdateFacingEnemy() {
  ForceFacingEnemy();
  isFacingRight = !Flip();
}

void BaseCharacter::UpdateFacingEnemy(float direct) {
  isFacingRight = direct >= 0;
  TurnBody(isFacingRight);
}

// An opponent at exactly the same x counts as being on the left.
void BaseCharacter::ForceFacingEnemy() {
  if (_oppenent) TurnBody(_oppenent->Position().x > Position().x);
}

void BaseCharacter::TurnBody(bool toTheRight) {
  bodyTrans->SetScale({toTheRight ? 1 : -1, 1});
  StopFacingEnemy();
}

// EulerRight adds 180 degrees when the body faces left, which puts an effect upside down; the
// negative y scale turns it back. Taking the absolute value first makes repeated calls harmless.
void BaseCharacter::FlipFX(Node& tf) const {
  const Vec2 scale = tf.Scale();
  tf.SetScale({scale.x, Flip() ? -std::abs(scale.y) : std::abs(scale.y)});
}

}  // namespace ink
