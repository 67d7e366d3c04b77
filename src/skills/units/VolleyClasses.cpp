/*
 * Fires volleys of skill units whose shared start-up, timing and clean-up live in one base class.
 * A subclass fills in the template and the unit count while loading, and places a single unit when
 * asked. Starting the skill splits the hit among the units, creates them at once and gives each
 * its own delay, so the loading must have set a count of at least one. The handles kept from that
 * moment let the end of the move remove the units that have not begun.
 */
#include "fight/BaseCharacter.h"
#include "fight/FightLayers.h"
#include "fight/arena/Arena.h"
#include "platform/base/Random.h"
#include "platform/scene/TemplateReader.h"
#include "skills/strike/Hits.h"
#include "skills/strike/Staging.h"
#include "skills/units/SkillUnit.h"

namespace ink {

/// Makes all its units as it starts, and lets them loose one after another. Together they carry twice the
/// damage of the hit `hitName`. Those still waiting when the move ends vanish with it.
class VolleySkill : public BaseSkill {
 public:
  void Load(TemplateReader& reader) override {
    BaseSkill::Load(reader);
    GetNode().layer = FightLayers::kSkill;
    reader.Require("hitName", hitName);
    reader.Read("timeStartAttack", timeStartAttack);
    reader.Read("timeNextAttack", timeNextAttack);
  }

  void StartSkill(BaseCharacter& owner_) override {
    BaseSkill::StartSkill(owner_);
    if (Staging::IsPlayer(owner_)) Arena::I().GetCamera().ShowP1(kZoom);
    GetNode().SetRight(owner_.Opponent().Position() - GetNode().WorldPosition());
    Invoke(timeStartAttack, [] { Arena::I().GetCamera().ResetShow(); });

    const HitData whole = Hits::Of(owner_, hitName);
    // Every unit carries an equal share of the doubled damage: a hit of 90 over 6 units gives 90 /
    // 6 * 2 = 30 each, 180 together. The division is why a count of zero must be refused at
    // loading.
    const HitData hitUnit = Hits::Pinning(whole, whole.dame / unitCount * 2);
    for (int i = 0; i < unitCount; ++i) {
      SkillUnit& made = CreateUnit(i);
      // With a start of 1 and a step of 0.2, the units are let loose at 1, 1.2, 1.4 and so on.
      made.Init(owner_, hitUnit, timeStartAttack + timeNextAttack * static_cast<float>(i), targetMask);
      units.emplace_back(made);
    }
  }

 protected:
  virtual SkillUnit& CreateUnit(int index) const = 0;

  // Both are set by the subclass in Load, before StartSkill reads them.
  const Template* unit = nullptr;
  int unitCount = 0;

 private:
  static constexpr float kZoom = 100;

  // Units already running are left alone and outlive the move. The handle is tested first, since a
  // unit may be gone before the move ends.
  void OnDisable() override {
    for (const SkillUnit* each : units) {
      if (each && !each->isRuning()) each->GetNode().Destroy();
    }
    units.clear();
  }

  HitDataIndexName hitName = HitDataIndexName::NONE;
  float timeStartAttack = 0;
  float timeNextAttack = 0;
  std::vector<Handle<SkillUnit>> units;
};

/// One unit for each node "tfUnit", whose position is its place around the owner, aimed at the opponent.
class UltraVyx : public VolleySkill {
 public:
  void Load(TemplateReader& reader) override {
    VolleySkill::Load(reader);
    unit = SkillUnit::ReadTemplate(reader, "unit", "UltraSkillUnit");
    reader.BindAll("tfUnit", tfUnits);
    // The nodes decide the count, so every index passed to CreateUnit has its node in tfUnits.
    unitCount = static_cast<int>(tfUnits.size());
    if (unitCount < 1) reader.Fail("needs at least one node \"tfUnit\"");
  }

 private:
  SkillUnit& CreateUnit(int index) const override {
    const Vec2 position = owner->CalculatorSpawnPosition(tfUnits[static_cast<size_t>(index)]->Position());
    // The last argument is the direction from the unit's own place to the opponent, so units
    // spread around the owner converge.
    return SkillUnit::Create(*unit, *owner, position, owner->Opponent().Position() - position);
  }

  std::vector<Handle<Node>> tfUnits;
};
INK_COMPONENT(UltraVyx);

struct ZorvTevrin : UltraVyx {};
INK_COMPONENT(ZorvTevrin);

/// `unitCount` units rain on where the opponent stood.
class UltraKelvor : public VolleySkill {
 public:
  void Load(TemplateReader& reader) override {
    VolleySkill::Load(reader);
    unit = SkillUnit::ReadTemplate(reader, "unit", "UltraKelvorUnit");
    reader.Read("unitCount", unitCount);
    if (unitCount < 1) reader.Fail("needs a \"unitCount\" of at least 1");
  }

 private:
  static constexpr float kSpread = 50;
  static constexpr float kHeight = 300;

  // The index is ignored: each unit draws its own x within 50 either side of the opponent, 300 up.
  // All are placed as the skill starts, so an opponent who moves later is not followed by the
  // waiting ones.
  SkillUnit& CreateUnit(int) const override {
    const Vec2 above{Random::Range(-kSpread, kSpread), kHeight};
    return SkillUnit::Create(*unit, *owner, owner->Opponent().Position() + above);
  }
};
INK_COMPONENT(UltraKelvor);

}  // namespace ink
