#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "platform/scene/Template.h"
#include "platform/scene/TemplateReader.h"
#include "skills/strike/Hits.h"
#include "skills/units/SkillUnit.h"

namespace ink {

/// Two attacks: `unit1` appears on the opponent at once, and `unit2` follows from beside the owner. The
/// second one's last hit ends the move.
class OneTwoSkill : public BaseSkill {
 public:
  void Load(TemplateReader& reader) override {
    BaseSkill::Load(reader);
    GetNode().layer = FightLayers::kSkill;
    unit1 = SkillUnit::ReadTemplate(reader, "unit1", "UltraSkillUnit1");
    unit2 = SkillUnit::ReadTemplate(reader, "unit2", "UltraSkillUnit1");
    reader.Read("unit2Pos", unit2Pos);
    reader.Read("unit2Delay", unit2Delay);
    reader.Read("delaySpawnUnit2", delaySpawnUnit2);
    reader.Read("hitName", hits_.end);
    reader.Read("hitNormalName", hits_.normal);
  }

  void StartSkill(BaseCharacter& owner_) override {
    BaseSkill::StartSkill(owner_);
    hitData = Hits::Of(owner_, hits_.end);
    const HitData hitNormal = Hits::Of(owner_, hits_.normal);
    u2Right = SetUp();
    SkillUnit::Create(*unit1, owner_, owner_.Opponent().Position()).Init(owner_, hitNormal, 0, targetMask);
    Invoke(delaySpawnUnit2, [this] { SecondAttack(); });
  }

 protected:
  /// Answers the way that the second unit is to fly.
  virtual Vec2 SetUp() = 0;
  virtual void ShowEnd() const {}

 private:
  void SecondAttack() {
    // A unit outlives its skill, and must not end the move that the owner has begun since.
    const auto endSkill = [this, use = use_] {
      if (use != use_) return;
      ShowEnd();
      Report(SuperSkillReloadParam::Ended());
    };
    SkillUnit::Create(*unit2, *owner, owner->CalculatorSpawnPosition(unit2Pos), u2Right)
        .Init(*owner, hitData, unit2Delay, targetMask, WhileAlive(this, endSkill));
  }

  void OnDisable() override {
    CancelInvokes();
    ++use_;
  }

  const Template* unit1 = nullptr;
  const Template* unit2 = nullptr;
  Vec2 unit2Pos{0};
  float unit2Delay = 0;
  float delaySpawnUnit2 = 0;
  HitNames hits_ = kUltimateHits;
  HitData hitData;
  Vec2 u2Right{0};
  int use_ = 0;
};

/// The second unit comes straight down, and `fxEnd` shows on the owner at the end.
class UltraLarkow : public OneTwoSkill {
 public:
  void Load(TemplateReader& reader) override {
    OneTwoSkill::Load(reader);
    reader.Read("fxEnd", fxEnd);
  }

 private:
  Vec2 SetUp() override {
    owner->StopFacingEnemy();
    return {0, -1};
  }

  void ShowEnd() const override { Hits::ShowFx(*owner, fxEnd, owner->Position()); }

  const Template* fxEnd = nullptr;
};
INK_COMPONENT(UltraLarkow);

/// The second unit flies the way that the opponent lay at the start.
class UltraRuvane : public OneTwoSkill {
  Vec2 SetUp() override { return owner->GetOpDirection(); }
};
INK_COMPONENT(UltraRuvane);

}  // namespace ink
