#include "fight/BaseSkill.h"
#include "platform/base/Time.h"
#include "platform/effects/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TemplateReader.h"
#include "skills/beams/BeamShape.h"

namespace ink {

/// A beam of three sprites that grows and deals no hit. It needs no owner, so it also serves as a part of an
/// effect. The middle sprite has its pivot on the left, and is lengthened so that a `tileSize` repeats it.
class FingerBeam : public BaseSkill {
 public:
  void Load(TemplateReader& reader) override {
    BaseSkill::Load(reader);
    reader.Bind("startPoint", startPoint);
    reader.Bind("midPoint", midPoint);
    reader.Bind("endPoint", endPoint);
    reader.Read("moveSpeed", moveSpeed);
    reader.BindOwn(boxCollider2D);
    startSprWidth = startPoint->Bounds().Width();
    midSprWidth = midPoint->Bounds().Width();
    endSprWidth = endPoint->Bounds().Width();
  }

  void StartSkill(BaseCharacter& owner_) override {
    BaseSkill::StartSkill(owner_);
    Reset();
  }

 private:
  void OnEnable() override { Reset(); }
  void Update() override { SetLength(currentDistance + moveSpeed * Time::Delta()); }

  void Reset() { SetLength(startSprWidth + midSprWidth + endSprWidth); }

  void SetLength(float length) {
    currentDistance = length;
    // In the skill's own space, which carries its turn and its mirroring.
    const Node& start = startPoint->GetNode();
    endPoint->GetNode().SetPosition(start.Position() + Direction(start.Rotation()) * length);
    BeamShape::FitBox(*boxCollider2D, length);
    midPoint->GetNode().SetSize({length - startSprWidth - endSprWidth, midPoint->Bounds().Height()});
  }

  Handle<SpriteRenderer> startPoint;
  Handle<SpriteRenderer> midPoint;
  Handle<SpriteRenderer> endPoint;
  float moveSpeed = 1;
  float midSprWidth = 0;
  float startSprWidth = 0;
  float endSprWidth = 0;
  float currentDistance = 0;
  Handle<BoxCollider> boxCollider2D;
};

INK_COMPONENT(FingerBeam);

}  // namespace ink
