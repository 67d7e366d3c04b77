#pragma once

#include "platform/scene/Component.h"

namespace ink {

class GreyGroup;
class Image;
class TouchButton;
struct Sprite;

/// The look of a skill button: grey and unyielding while it is locked, with a padlock while the skill has not
/// been learnt. It stands on the button's node.
class LockInput : public Component {
 public:
  /// True while it is locked.
  bool Enable() const { return enable; }
  void SetEnable(bool value);
  void SetFace(const Sprite& normalSprite) const;

  void Load(TemplateReader& reader) override;

  bool isLock = false;

 private:
  Handle<TouchButton> touchButtonSprite;
  Handle<Image> imgIcon;
  Handle<Node> objLock;
  Handle<GreyGroup> face_;
  /// Shines while the skill can be used.
  Handle<Node> ready_;
  bool enable = false;
};

}  // namespace ink
