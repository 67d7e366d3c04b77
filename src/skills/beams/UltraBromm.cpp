#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "platform/base/Time.h"
#include "platform/scene/Tween.h"
#include "skills/beams/PushingSkill.h"

namespace ink {

/// A ball of energy that swells, and then flies at where the opponent stood. A stronger push drives it back.
class UltraBromm : public PushingSkill {
 public:
  void StartSkill(BaseCharacter& owner_) override {
    PushingSkill::StartSkill(owner_);
    Node& node = GetNode();
    node.SetRight(Normalized(owner_.Opponent().Position() - node.WorldPosition()));
    node.SetScale(0);
    Tween::Scale(node, Vec2(1), delay).SetEase(Ease::OutBack);
  }

 private:
  void Move() override {
    Node& node = GetNode();
    node.SetWorldPosition(node.WorldPosition() + node.Right() * (Time::Delta() * (currentSpeed - oppSpeed)));
    oppSpeed = 0;
  }

  /// Beams come first. To a circle all that it covers is equally near, and a body ahead of its own beam would
  /// end every struggle before it began.
  Contacts Cast() const override {
    const Contacts touched = Physics::OverlapCircle(GetNode().WorldPosition(), height, Targets());
    Contacts ordered;
    for (const bool isBeam : {true, false}) {
      for (const Contact& contact : touched) {
        if (contact.HasTag(FightLayers::kKiBeamTag) == isBeam) ordered.Insert(contact);
      }
    }
    return ordered;
  }
};

INK_COMPONENT(UltraBromm);

}  // namespace ink
