#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Text;

/// The shade that unwinds over a button while it waits, with the seconds left. Its owner runs its clock.
class CoolDownSkill : public Component {
 public:
  bool Enable() const { return _enable; }
  void Active(float time, bool enable);
  void OnUpdate(float deltaTime);

  void Load(TemplateReader& reader) override;

 private:
  void ShowRemainder() const;

  Handle<Image> imgCoolDown;
  Handle<Text> txtCoolDown;
  bool _enable = false;
  float _coolDown = 0;
  float _time = 0;
};

}  // namespace ink
