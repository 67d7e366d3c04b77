#pragma once

#include <string_view>

#include "fight/look/FighterLooks.h"
#include "platform/scene/Component.h"

namespace ink {

class BaseCharacter;
class SkeletonAnimation;

/// Plays a fighter's animations, and turns them into blows: the event "Hit" chooses the animation's hit and
/// switches on the attack collider, which the animation's end switches off again.
class FighterAnimator : public Component {
 public:
  /// Takes on the look of a hero or of a computer fighter.
  void GetDataAsset(FighterKind kind, int id);
  void ChangeSkin(std::string_view _name);

  /// Does nothing when the animation is already playing. Idles and the run loop.
  void Play(std::string_view _name);
  /// Starts over even then. Only the common idle loops.
  void PlayAny(std::string_view _name);
  /// Queues an animation behind the current one, unless that is already it. The common idle and the run
  /// loop.
  void Add(std::string_view _name);
  void Clear();

  Node& AttackCollier() const { return *mAttackCollider; }
  SkeletonAnimation& Skeleton() const;

  void Load(TemplateReader& reader) override;

 private:
  void OnAnimationStart(std::string_view animation);
  void OnAnimationEvent(std::string_view animation, std::string_view event);
  void LogTimeScales(std::string_view when) const;

  Handle<SkeletonAnimation> mSkeletonAnimation;
  Handle<Node> mAttackCollider;
  Handle<BaseCharacter> mCharacter;
};

}  // namespace ink
