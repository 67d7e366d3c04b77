#include "fight/BaseCharacter.h"
#include "platform/physics/Physics.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// The reach of a fighter's blows. While its node is active it probes for the opponent's body, and lands at
/// most one hit for each activation. Attribute: `boxSize`.
class CheckAtkCollider : public Component {
 public:
  void Load(TemplateReader& reader) override { reader.Require("boxSize", size_); }

 private:
  void OnCreate() override { parent = GetNode().GetInParents<BaseCharacter>(); }
  void OnEnable() override { isChecked = false; }

  // After every update, so that a blow lands in the very frame in which its limb arrives.
  void LateUpdate() override {
    if (isChecked) return;
    const Node& node = GetNode();
    const Contacts contacts =
        Physics::OverlapBox(node.WorldPosition(), size_, node.WorldRotation(), parent->opMask);
    if (contacts.empty()) return;
    isChecked = true;
    parent->hitOpponent(contacts.First()->point);
  }

  Handle<BaseCharacter> parent;
  Vec2 size_{0};
  bool isChecked = false;
};

INK_COMPONENT(CheckAtkCollider);

}  // namespace ink
