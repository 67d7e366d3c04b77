#include "fight/BaseCharacter.h"
#include "fight/body/FighterEffectSpam.h"
#include "platform/scene/TemplateReader.h"
#include "skills/beams/StretchingBeam.h"

namespace ink {

/// The stretching beam of an ultra move: `hitCount` repeated hits, and then the end hit. It lies as its move
/// spawned it.
class UltraTevrin : public StretchingBeam {
 public:
  UltraTevrin() {
    hitCount = kDefaultHitCount;
    hitdataIndexName = HitDataIndexName::ULTIMATE_END;
    hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_NORMAL;
  }

  void Load(TemplateReader& reader) override {
    StretchingBeam::Load(reader);
    reader.Bind("tfFx", tfFx);
  }

 private:
  static constexpr int kDefaultHitCount = 4;

  void Aim() override { tfFx->SetScale({1, owner->Opponent().Position().x >= owner->Position().x ? 1 : -1}); }

  void OnBodyContact(BaseCharacter& victim, Vec2 point) override {
    if (isOneHit || hitTime >= hitCount) {
      if (HasWaited(hitTimer)) Finish(victim, point);
    } else if (CountHitIfDue()) {
      victim.OnGetHit(*hitNormal, point);
      const Template* effect = hitTime == hitCount ? hitData->hitFx : hitNormal->FxAtRank(owner->rankUp);
      owner->effectSpam->SpawnTemplate(effect, point);
    }
  }

  void Finish(BaseCharacter& victim, Vec2 point) {
    isEndSkill = true;
    victim.OnGetHit(*hitData, point);
    owner->effectSpam->SpawnTemplate(hitData->hitFx, point);
    Report(SuperSkillReloadParam::Ended());
  }

  /// The part of the picture that stays the right way up when the beam points left.
  Handle<Node> tfFx;
};

INK_COMPONENT(UltraTevrin);

}  // namespace ink
