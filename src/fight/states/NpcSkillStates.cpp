/*
 * Adds the computer's conditions, staging and pushes to the shared skill states. A staged strong
 * move takes the camera and hides the interface on entry, resets the camera's view at launch, and
 * brings the interface back on exit.
 */
#include "fight/states/NpcSkillStates.h"

#include "battle/match/GameManager.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Time.h"

namespace ink {
namespace {

constexpr float kLongestPushInterval = 0.4f;

bool IsShowdown() {
  PlayState& play = PlayState::I();
  return GameManager::I().isFinalBoss(play.LevelSelected()) || (play.isTutorial && !play.isTutorialUI);
}

}  // namespace

bool NPCNormalMoveState::CanEnterState() const {
  return NormalMoveState::CanEnterState() && !IsOpponentInStrongSkill();
}

void NPCNormalMoveState::CheckNextState() {
  if (IsPast(StateData().endTime)) AI().NormalMoveThinging();
}

void NPCNormalMoveState::ResetMove() {
  // Runs exit and entry directly, without asking CanEnterState.
  ExitState();
  EnterState();
}

bool NPCStrongSkillState::CanEnterState() const {
  // The range counts only when hasRanger is set: with a ranger of 200, a distance of 250 is
  // refused and one of 200 is not.
  const bool isTooFar = StateData().hasRanger && _parent.GetOpDistance() > StateData().ranger;
  return !isTooFar && StrongSkillState::CanEnterState() && !Mover().isJump();
}

void NPCStrongSkillState::EnterState() {
  StrongSkillState::EnterState();
  _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
  Arena& arena = Arena::I();
  // Kept for the whole move, so that ExitState undoes the staging only if this entry set it up.
  isStaged_ = IsShowdown() && !arena.IsHightLightSkill();
  if (!isStaged_) return;
  arena.GetCamera().ShowP2(StateData().zoomSize);
  arena.GetCamera().skipUseFightSpace = true;
  arena.OnHightLightSkill(false, true);
  arena.ShowInterface(false);
}

void NPCStrongSkillState::OnLaunch() {
  if (isStaged_) Arena::I().GetCamera().ResetShow();
  _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
}

bool NPCStrongSkillState::Pushes() {
  // Due on the call after the countdown falls below 0, which also draws the next wait: 0.01 with a
  // frame of 0.02 goes to -0.01, and the next call pushes.
  const bool isDue = _pushUltimateMoveSpd < 0;
  _pushUltimateMoveSpd =
      isDue ? Random::Range(0.0f, kLongestPushInterval) : _pushUltimateMoveSpd - Time::Delta();
  return isDue;
}

void NPCStrongSkillState::ExitState() {
  StrongSkillState::ExitState();
  // Comes before the early return, so the AI is told whether or not the move was staged.
  AI().CompleteTask();
  // A hero's move that began meanwhile has taken the stage over, and clears it itself.
  if (!isStaged_ || IsOpponentInStrongSkill()) return;
  Arena& arena = Arena::I();
  arena.GetCamera().ResetShow();
  arena.GetCamera().skipUseFightSpace = false;
  arena.OnHightLightSkill(false, false);
  arena.ShowInterface(true);
}

void NPCUltraMoveState::LoadData() {
  NPCStrongSkillState::LoadData();
  if (!Skill().source) Log::Error("hero: {} not have data ultra skill", _parent.GetNode().Name());
}

bool NPCUltraMoveState::CanEnterState() const {
  return !_parent.LockUltraSkill && StateData().projectile.source && NPCStrongSkillState::CanEnterState();
}

}  // namespace ink
