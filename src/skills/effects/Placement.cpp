#include "fight/arena/Arena.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// Keeps what is below it the right way up, however its skill was aimed. Its x still points the way in which
/// its parent does, left or right.
class Upright : public Component {
 protected:
  void LateUpdate() override {
    Node& node = GetNode();
    if (!node.Parent()) return;
    const Affine& parent = node.Parent()->WorldTransform();
    const bool isMirrored = parent.Determinant() < 0;
    const bool pointsLeft = parent.x.x < 0;
    const float level = (pointsLeft ? 180 : 0) - AngleOf(parent.x);
    node.SetRotation(isMirrored ? -level : level);
    const Vec2 size = glm::abs(node.Scale());
    node.SetScale({size.x, pointsLeft == isMirrored ? size.y : -size.y});
  }
};

/// Stands upright on the ground under its parent. With `reach` it fades away as the parent rises to that
/// height, since a blow in the sky cracks no floor.
class OnGround : public Upright {
 public:
  void Load(TemplateReader& reader) override { reader.Read("reach", reach_); }

 private:
  void LateUpdate() override {
    Upright::LateUpdate();
    Node& node = GetNode();
    const Arena* arena = Arena::Existing();
    if (!arena || !node.Parent()) return;
    const Vec2 above = node.Parent()->WorldPosition();
    const float ground = arena->Bounds().ground;
    node.SetWorldPosition({above.x, ground});
    if (reach_ > 0) node.SetOpacity(Clamp01(2 * (1 - (above.y - ground) / reach_)));
  }

  float reach_ = 0;
};

INK_COMPONENT(Upright);
INK_COMPONENT(OnGround);

}  // namespace ink
