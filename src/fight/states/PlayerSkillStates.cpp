/*
 * Stages the player's strong skills on top of the course that StrongSkillState runs: the overrides
 * add camera, interface, vibration and sound and leave the rest to the base. Entry hides the
 * interface and zooms in, the frame update lets the zoom go shortly before the launch, and exit
 * restores the view. The base calls Launch again in every due frame until SpawnSkill has run,
 * which lets the ultimate spread its flash over several frames.
 */
#include "fight/states/PlayerSkillStates.h"

#include "core/config/ConfigDataManager.h"
#include "core/match/PlayState.h"
#include "fight/arena/Arena.h"
#include "fight/body/FighterMoveController2D.h"
#include "platform/scene/Ease.h"
#include "services/analytics/TrackingManager.h"

namespace ink {
namespace {

/// The camera lets go this long before the launch, so that the skill is seen whole.
constexpr float kZoomOutLead = 0.2f;
constexpr float kShortestCoolDown = 0.5f;

// The talent's value is subtracted, not a percentage: a base of 10 with a talent of 3 gives 7,
// while 2 with 1.8 would leave 0.2 and is raised to 0.5.
float CoolDown(float base, ETalent talent) {
  return std::max(base - ConfigDataManager::I().configTalentData.GetTalentValue(talent), kShortestCoolDown);
}

}  // namespace

void PlayerNormalMoveState::CheckNextState() {
  if (IsPast(StateData().endTime)) GoIdle();
}

void PlayerStrongSkillState::EnterState() {
  StrongSkillState::EnterState();
  resetView = false;
  Arena& arena = Arena::I();
  arena.ShowInterface(false);
  arena.OnHightLightSkill(true, true);
  arena.GetCamera().ShowP1(StateData().zoomSize);
  arena.GetCamera().skipUseFightSpace = true;
  PlayerControl::Vibrate();
}

void PlayerStrongSkillState::ExcuseState() {
  // The flag makes this a single reset. With a timeCreate of 1.5 the camera lets go at about 1.3;
  // a timeCreate below the lead lets it go at once.
  if (!resetView && IsPast(Skill().timeCreate - kZoomOutLead)) {
    resetView = true;
    Arena::I().GetCamera().ResetShow();
  }
  StrongSkillState::ExcuseState();
}

void PlayerStrongSkillState::Launch() {
  if (StateData().flash) {
    Mover().Teleport(FlashTarget());
    Arena::I().GetCamera().Flash();
  }
  // Needed on this path too: until SpawnSkill marks the skill as spawned, the base calls Launch
  // again in the next frame.
  SpawnSkill();
}

// The base asks this last, after it knows that a struggle is on, so taps outside a struggle are
// not tracked.
bool PlayerStrongSkillState::Pushes() {
  if (input_.screenTab) TrackingManager::I().TrackEvent("PUSH_BTN");
  return input_.screenTab;
}

void PlayerStrongSkillState::OnStruggle() {
  if (!PlayState::I().isTutorial) Arena::I().ShowPushControl(true);
}

void PlayerStrongSkillState::ExitState() {
  Arena& arena = Arena::I();
  arena.ShowInterface(true);
  arena.ShowPushControl(false);
  arena.OnHightLightSkill(true, false);
  // Repeated here because a move broken off before the early reset would leave the camera zoomed
  // in.
  arena.GetCamera().ResetShow();
  arena.GetCamera().skipUseFightSpace = false;
  PlayerControl::Vibrate();
  StrongSkillState::ExitState();
}

void PlayerUltimateMoveState::EnterState() {
  PlayerStrongSkillState::EnterState();
  // The state object is used again, and a glide left from the last use would carry old positions
  // and a start time from another run of the clock.
  glide_.reset();
  _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
  Arena::I().Controls().StartZorvCoolDown(CoolDown(Sheet().getCoolDownZorv(), ETalent::SKILL_SPECIAL));
}

// Called in every frame from the moment the skill is due until it has spawned.
void PlayerUltimateMoveState::Launch() {
  const UltimateMoveData& data = Sheet().ultimateMoveData;
  // A flash without a duration is done in one jump, which also keeps the division by flashTime
  // below from dividing by zero.
  if (!data.flash || data.flashTime <= 0) return PlayerStrongSkillState::Launch();
  if (!glide_) {
    // Both ends are fixed in the first due frame, so the glide does not follow an opponent who
    // moves on meanwhile.
    glide_ = Glide{_parent.Position(), FlashTarget(), _runStateTime};
    RunGhostFx();
  }
  // With a start at 1.2 and a flashTime of 0.4, the clock at 1.4 gives 0.5 and at 1.6 or later
  // gives 1.
  const float progress = Clamp01((_runStateTime - glide_->startTime) / data.flashTime);
  Mover().Teleport(Lerp(glide_->from, glide_->to, Evaluate(Ease::InOutQuad, progress)));
  // The exact comparison holds because clamping yields precisely 1 once the time is up.
  if (progress == 1) SpawnSkill();
}

void PlayerUltimateMoveState::OnLaunch() {
  StopGhostFx();
  _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
}

void PlayerUltraMoveState::EnterState() {
  PlayerStrongSkillState::EnterState();
  // The ultra sound is optional: if it could not be played, the final skill's sound takes its
  // place, here and at the launch.
  if (!_parent.PlaySound(SoundIndex::ULTIMATE_SKILL_CHARGE))
    _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
  Arena::I().Controls().StartUltraCoolDown(CoolDown(Sheet().getCoolDownUltra(), ETalent::SKILL_ULTIMATE));
}

void PlayerUltraMoveState::OnLaunch() {
  if (!_parent.PlaySound(SoundIndex::ULTIMATE_SKILL_LAUNCH))
    _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
}

}  // namespace ink
