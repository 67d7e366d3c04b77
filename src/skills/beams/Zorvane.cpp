#include "fight/BaseCharacter.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/scene/TemplateReader.h"
#include "skills/beams/StretchingBeam.h"

namespace ink {

/// The stretching beam of an ultimate move: `hitCount` hits in all, of which the last is the end hit.
class Zorvane : public StretchingBeam {
 public:
  void Load(TemplateReader& reader) override {
    StretchingBeam::Load(reader);
    reader.Read("isFlipScaleX", isFlipScaleX);
    reader.Read("waitEndTime", waitEndTime);
  }

 private:
  void Aim() override {
    Node& node = GetNode();
    if (isFlipScaleX) {
      node.SetWorldRotation(0);
      node.SetScale({owner->Flip() ? -1 : 1, 1});
    } else {
      node.SetRight(owner->Opponent().Position() - node.WorldPosition());
    }
  }

  void OnBodyContact(BaseCharacter& victim, Vec2 point) override {
    if (!isOneHit && !CountHitIfDue()) return;
    isEndSkill = isOneHit || hitTime >= hitCount;
    const HitData& hit = isEndSkill ? *hitData : *hitNormal;
    victim.OnGetHit(hit, point);
    owner->effectSpam->SpawnTemplate(hit.FxAtRank(owner->rankUp), owner->Opponent().Position(),
                                     owner->Right());
    if (isEndSkill && !waitEndTime) Report(SuperSkillReloadParam::Ended());
  }

  /// Lies level and mirrored like its owner, instead of pointing at the opponent.
  bool isFlipScaleX = false;
  /// Leaves the move to run to its `endTime` after the end hit.
  bool waitEndTime = false;
};

INK_COMPONENT(Zorvane);

}  // namespace ink
