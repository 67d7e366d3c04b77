#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Template;

/// The numbers that float from a fighter whose health changes. The attributes `objShowDamage`,
/// `objShowDamageCrit` and `objShowAddHP` name the templates of the three kinds, which its own pool recycles.
class ShowDamageController : public Component {
 public:
  /// A gain is a negative `damage`; 0 shows nothing.
  void OnShow(int damage, Vec2 pos, bool isCrit);

  void Load(TemplateReader& reader) override;

 private:
  const Template* objShowDamage = nullptr;
  const Template* objShowDamageCrit = nullptr;
  const Template* objShowAddHP = nullptr;
  Handle<Pool> pool_;
};

}  // namespace ink
