#include "fight/fx/KiTinted.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

/// A skill is cut off the moment its move ends. This leaves the effect `template`, which returns itself,
/// where its node was, so that the picture dies away instead. The effect's node "tip" takes the place of the
/// node that `tip` names. Nothing is left by a node that is hidden.
class Afterglow : public Component, public KiTinted {
 public:
  void Load(TemplateReader& reader) override {
    reader.Require("template", source_);
    reader.ReadRef("tip", tip_);
  }

  void SetKiTint(Color color) override { tint_ = color; }

  void OnSpawned(Pool& pool) override { pool_ = pool; }

  void OnDespawned() override {
    const Affine& place = GetNode().WorldTransform();
    if (!pool_ || !IsRunning() || place.Determinant() == 0) return;
    Node& effect = pool_->Spawn(*source_, place.origin, AngleOf(place.x));
    const float length = glm::length(place.x);
    effect.SetScale({length, place.Determinant() / length});
    effect.ForEachInChildren<KiTinted>([this](KiTinted& part) { part.SetKiTint(tint_); });
    if (Node* tip = tip_ ? effect.Find("tip") : nullptr) tip->SetWorldPosition(tip_->WorldPosition());
  }

 private:
  const Template* source_ = nullptr;
  Handle<Node> tip_;
  Handle<Pool> pool_;
  Color tint_;
};

INK_COMPONENT(Afterglow);

}  // namespace ink
