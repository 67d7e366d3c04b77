#pragma once

#include "core/heroes/ETalent.h"
#include "platform/scene/Component.h"

namespace ink {

class Button;
class Image;
class Text;

/// One talent's cell on the roulette. Template: "ui/talents/parts/TalentNode"; attribute: `talent`.
class TalentNode : public Component {
 public:
  void Show() const;
  /// A cell that is larger than usual is lit.
  void OnScale(float scale, float time) const;
  /// Raises the talent by one level.
  void OnUpgrade() const;
  void SetInteractable(bool isInteractable) const;
  const Image& Icon() const { return *icon_; }

  void Load(TemplateReader& reader) override;

  ETalent talent = ETalent::STRENGTH;

 private:
  void OnClick() const;

  Handle<Button> button_;
  Handle<Image> icon_;
  Handle<Text> name_;
  Handle<Text> level_;
  Handle<Node> lock_;
  Handle<Node> light_;
};

}  // namespace ink
