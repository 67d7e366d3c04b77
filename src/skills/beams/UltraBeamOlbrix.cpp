#include "fight/BaseCharacter.h"
#include "platform/base/Time.h"
#include "platform/effects/LineRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TemplateReader.h"
#include "platform/scene/Tween.h"
#include "skills/beams/BeamShape.h"
#include "skills/beams/PushingSkill.h"

namespace ink {

/// A ray along the up vector of `tfStart` that tips forward at `moveSpeed` degrees a second. Pushes make it
/// stronger, not faster, and no beam slows it. It is mirrored like its owner, so `tfStart` may lean.
class UltraBeamOlbrix : public PushingSkill {
 public:
  void Load(TemplateReader& reader) override {
    PushingSkill::Load(reader);
    reader.Bind("tfStart", tfStart);
    reader.Bind("tfEnd", tfEnd);
    reader.BindOptional("lineRenderer", lineRenderer);
    reader.Read("delayScale", delayScale);
    if (delayScale > delay) reader.Fail("delayScale is longer than delay");
    box = GetNode().Get<BoxCollider>();
  }

  void StartSkill(BaseCharacter& owner_) override {
    Node& node = GetNode();
    _skillDirect = owner_.Flip() ? -1 : 1;
    const Vec2 fullScale{_skillDirect, 1};
    node.SetScale(fullScale);
    node.SetRight(-Perpendicular(owner_.Up()));
    PushingSkill::StartSkill(owner_);
    if (box) {
      box->size = {kBoxWidth, height};
      box->offset = {0, tfStart->Position().y + height / 2};
    }
    node.SetScale(0);
    Tween::Scale(node, fullScale, delay - delayScale).SetDelay(delayScale);
  }

 private:
  static constexpr float kBoxWidth = 15;

  void Move() override {
    GetNode().SetRotation(GetNode().Rotation() - Time::Delta() * moveSpeed * _skillDirect);
  }

  Contacts Cast() const override {
    return Physics::Raycast(GetNode().WorldPosition(), tfStart->Up(), height, Targets());
  }

  /// The ray is drawn no farther than the beam that holds it up.
  void ShowClash(std::optional<Vec2> point) override {
    PushingSkill::ShowClash(point);
    tfEnd->SetWorldPosition(point.value_or(tfStart->WorldPosition() + tfStart->Up() * height));
    if (lineRenderer) BeamShape::FitLine(*lineRenderer, *tfStart, *tfEnd);
  }

  Handle<Node> tfStart;
  Handle<Node> tfEnd;
  Handle<LineRenderer> lineRenderer;
  Handle<BoxCollider> box;
  /// Seconds before it starts to grow.
  float delayScale = 0;
  float _skillDirect = 1;
};

INK_COMPONENT(UltraBeamOlbrix);

}  // namespace ink
