#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Portrait;
class Text;

/// Says who a fighter is: the "portrait" below it, and where the template has them a "frame" in the
/// fighter's colour and the name in "txtName".
class FighterBadge : public Component {
 public:
  void Show(int charId, bool isHero, bool isFallen = false);

  void Load(TemplateReader& reader) override;

 private:
  Handle<Portrait> portrait_;
  Handle<Image> frame_;
  Handle<Text> name_;
};

}  // namespace ink
