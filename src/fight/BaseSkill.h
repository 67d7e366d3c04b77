#pragma once

#include <vector>

#include "fight/data/HitData.h"
#include "fight/states/BasicState.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace ink {

class BaseCharacter;

/// Switches nodes of a template on and off. In content it is a child element whose attributes list ids:
/// `<onStart show="flare core" hide="seed"/>`.
class NodeSwitches {
 public:
  void Load(TemplateReader& reader, std::string_view tag);
  void Raise() const;

 private:
  std::vector<std::pair<Handle<Node>, bool>> switches_;
};

/// The part of a special move that runs by itself once its fighter has spawned and started it: a beam, a
/// projectile, a string of hits. It sits on the root of a pooled template, so `StartSkill` must reset all of
/// its running state. The fight knows a skill through the five virtual operations alone.
class BaseSkill : public Component {
 public:
  /// Called once for each spawn, with the node placed and aimed. An override calls this first.
  virtual void StartSkill(BaseCharacter& owner_);
  /// In a beam struggle: one push by the owner, and the opposing skill's push in this frame.
  virtual void OwnerPushSpeed(float) {}
  virtual void OppenentPushSpeed(float) {}
  /// As it lies now, the skill would reach its target's body.
  virtual bool CanHitOppenent() { return false; }
  /// Something has cancelled it. Only projectiles care.
  virtual void GetDestroy() {}

  /// Jolts the owner's opponent, keeping it well inside the stage.
  void RandomMoveOpponent() const;
  /// Cancels what the query met if that is a ki blast, and answers whether it was.
  static bool CancelKiBlast(const Contact& contact);
  static void Jolt(BaseCharacter& fighter);

  /// An override calls this too.
  void Load(TemplateReader& reader) override;

  Handle<BaseCharacter> owner;
  /// The opponent's body, and every other skill.
  LayerMask targetMask;

 protected:
  /// What the skill's queries look for: `targetMask`, less its own collider.
  ContactFilter Targets() const { return {targetMask, &GetNode()}; }
  /// Sends a message to the owner's current state. The move may end, and return this skill, at once.
  void Report(SuperSkillReloadParam message) const;
  void ReturnToPool() const;

  /// `<onStart>` and `<onEnd>`; raised by the skills that support them.
  NodeSwitches startEvent;
  NodeSwitches endEvent;
};

}  // namespace ink
