#pragma once

#include "fight/BaseSkill.h"
#include "skills/strike/HitSeries.h"

namespace ink {

/// A missile that a skill lets loose. It waits for its start time, raises `<onStart>`, then flies and hits by
/// itself, and outlives the skill. It is made for one use, and destroys itself when it is done.
class SkillUnit : public Component {
 public:
  /// Reads the attribute as a template, whose root must be a `className`.
  static const Template* ReadTemplate(const TemplateReader& reader, std::string_view attribute,
                                      std::string_view className);
  /// A new unit in the owner's colour. With an `aim` it points that way, and keeps its top up.
  static SkillUnit& Create(const Template& source, const BaseCharacter& owner, Vec2 position,
                           Vec2 aim = Vec2(0));

  /// `onEndHit` is called after its last hit.
  void Init(BaseCharacter& _owner, const HitData& hit, float startTime, LayerMask mask, Action onEndHit = {});
  bool isRuning() const { return isRuning_; }

  void Load(TemplateReader& reader) override;

 protected:
  SkillUnit() { series.order = HitOrder::Single; }

  virtual void SetHitData(const HitData& hit) { hitData = hit; }
  virtual Vec2 Heading() const { return GetNode().Right(); }
  /// Touches a body, whether or not a hit is due.
  virtual Blow Touch();
  /// Called after each frame's flight; true ends the unit.
  virtual bool Expires() = 0;

  Handle<BaseCharacter> owner;
  HitData hitData;
  HitSeries series;
  float speed = 0;

 private:
  void Update() final;
  void Run();
  void CheckHit();
  void Finish();

  float height = 0;
  LayerMask targetMask;
  NodeSwitches startEvent_;
  Action OnEndHit;
  bool isRuning_ = false;
};

}  // namespace ink
