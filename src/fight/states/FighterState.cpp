/*
 * Hands a state's requests on to its fighter's animator, ghost effect and effect spawner, and
 * advances the clock by which IsPast and SpawnDue judge what is due.
 */
#include "fight/states/FighterState.h"

#include "fight/BaseSkill.h"
#include "fight/body/FighterAnimator.h"
#include "fight/body/FighterEffectSpam.h"
#include "fight/body/GhostEffect.h"
#include "platform/base/Time.h"

namespace ink {

void FighterState::Play(std::string_view animation) const { _parent.animator->Play(animation); }

void FighterState::Replay(std::string_view animation) const { _parent.animator->PlayAny(animation); }

void FighterState::RunGhostFx() const { _parent.ghostEffect->RunGhostFx(Effects().kiTint); }

void FighterState::StopGhostFx() const { _parent.ghostEffect->StopGhostFx(); }

void FighterState::AdvanceClock() { _runStateTime += Time::Delta(); }

Node* FighterState::Spawn(const TimedSpawn& entry, Vec2 right) const {
  return Effects().SpawnTemplate(entry.source, _parent.CalculatorSpawnPosition(entry.offset), right);
}

// Gives null for a null instance and for one without a BaseSkill, so the result of Spawn can be
// passed straight in.
BaseSkill* FighterState::StartSkill(Node* instance) const {
  BaseSkill* skill = instance ? instance->Get<BaseSkill>() : nullptr;
  if (skill) skill->StartSkill(_parent);
  return skill;
}

// At a speed of 100 with friction 2, a frame of 0.1 s leaves 80. The floor of 0 keeps a long frame
// from reversing the motion.
float FighterState::Slowed(float speed, float friction) {
  return std::max(speed - speed * friction * Time::Delta(), 0.0f);
}

}  // namespace ink
