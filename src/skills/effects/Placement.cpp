#include <optional>

#include "fight/BaseCharacter.h"
#include "fight/BaseSkill.h"
#include "fight/arena/Arena.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// Keeps what is below it the right way up, however its skill was aimed. Its x still points the way in which
/// its parent does, left or right.
///
/// The particles below it are born before its own late update, so it also takes its place earlier in the
/// frame.
class Upright : public Component {
 protected:
  void OnCreate() override {
    if (Node* parent = GetNode().Parent()) outer_ = parent->GetInParents<Upright>();
  }

  void Stand(bool facesLeft) const {
    Node& node = GetNode();
    const Affine& parent = node.Parent()->WorldTransform();
    const bool isMirrored = parent.Determinant() < 0;
    const float level = (facesLeft ? 180 : 0) - AngleOf(parent.x);
    node.SetRotation(isMirrored ? -level : level);
    const Vec2 size = glm::abs(node.Scale());
    node.SetScale({size.x, facesLeft == isMirrored ? size.y : -size.y});
  }

 private:
  virtual void Place() {}

  void OnStart() override { Settle(); }
  void Update() override { Settle(); }
  void LateUpdate() override { Settle(); }

  void Settle() {
    const Node* parent = GetNode().Parent();
    if (!parent) return;
    if (outer_) outer_->Settle();
    Stand(parent->WorldTransform().x.x < 0);
    Place();
  }

  /// The nearest one above, which has to be in place first.
  Handle<Upright> outer_;
};

/// Upright, and never mirrored: for a picture with writing on it.
class Legible : public Upright {
  void Place() override { Stand(false); }
};

/// Stands upright on the ground under its parent. With `reach` it fades away as the parent rises to that
/// height, since a blow in the sky cracks no floor.
class OnGround : public Upright {
 public:
  void Load(TemplateReader& reader) override { reader.Read("reach", reach_); }

 private:
  void Place() override {
    const Arena* arena = Arena::Existing();
    if (!arena) return;
    Node& node = GetNode();
    const Vec2 above = node.Parent()->WorldPosition();
    const float ground = arena->Bounds().ground;
    node.SetWorldPosition({above.x, ground});
    if (reach_ > 0) node.SetOpacity(Clamp01(2 * (1 - (above.y - ground) / reach_)));
  }

  float reach_ = 0;
};

/// Inside a skill, stays on the fighter who cast it, with x pointing the way that fighter faces.
class OnCaster : public Upright {
  virtual const BaseCharacter& Followed(const BaseCharacter& caster) const { return caster; }

  void OnCreate() override {
    Upright::OnCreate();
    skill_ = GetNode().GetInParents<BaseSkill>();
  }

  void Place() override {
    if (!skill_ || !skill_->owner) return;
    Stand(skill_->owner->Flip());
    GetNode().SetWorldPosition(Followed(*skill_->owner).Position());
  }

  Handle<BaseSkill> skill_;
};

/// The same on the caster's opponent; x still points the way that the caster faces.
class OnOpponent : public OnCaster {
  const BaseCharacter& Followed(const BaseCharacter& caster) const override { return caster.Opponent(); }
};

/// Inside the effect of a hit, which is spawned unturned, points x the way that the blow went: from the
/// fighter who is farther from the effect to the one who is nearer.
class Onward : public Upright {
  void OnEnable() override { facesLeft_.reset(); }

  void Place() override {
    if (!facesLeft_) facesLeft_ = BlowWentLeft();
    Stand(*facesLeft_);
  }

  bool BlowWentLeft() const {
    const Arena* arena = Arena::Existing();
    const BaseCharacter* player = arena ? arena->Player() : nullptr;
    if (!player) return false;
    const float between = (player->Position().x + player->Opponent().Position().x) / 2;
    return GetNode().Parent()->WorldPosition().x < between;
  }

  std::optional<bool> facesLeft_;
};

INK_COMPONENT(Upright);
INK_COMPONENT(Legible);
INK_COMPONENT(Onward);
INK_COMPONENT(OnGround);
INK_COMPONENT(OnCaster);
INK_COMPONENT(OnOpponent);

}  // namespace ink
