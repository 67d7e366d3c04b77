#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace ink {

class Text;

/// A numbered button of the level list.
class LevelItem : public Component {
 public:
  /// `onChosen` is given the level when an unlocked one is tapped.
  void OnShow(int level, bool unlocked, std::function<void(int)> onChosen);
  void OnSelected(bool isSelected) const { imgSelected->SetActive(isSelected); }

  void Load(TemplateReader& reader) override;

 private:
  void OnPlayLevel();

  Handle<Node> imgSelected;
  Handle<Node> objUnlocked;
  Handle<Text> txtLevel;
  int Level = 0;
  bool isUnlocked = false;
  std::function<void(int)> onChosen_;
};

}  // namespace ink
