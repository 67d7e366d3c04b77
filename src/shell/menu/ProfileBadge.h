#pragma once

#include "platform/scene/Component.h"

namespace ink {

class Portrait;
class Text;

/// The player's name and avatar, as the ladder knows them. Template: "ui/parts/ProfileBadge".
class ProfileBadge : public Component {
 public:
  void OnShowProfile() const;

  void Load(TemplateReader& reader) override;

 private:
  Handle<Portrait> imgIcon;
  Handle<Text> txtName;
};

}  // namespace ink
