#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ink {

class Image;
class Text;

/// A chapter's card on the campaign map. Attribute: `mapId`.
class MapScrollItem : public Component {
 public:
  /// An empty `progress` keeps the text.
  void Show(const std::string& progress);
  void ShowLock() { SetLocked(true); }
  void SetSelected(bool isSelected) const { objSelect->SetActive(isSelected); }

  void Load(TemplateReader& reader) override;

  int mapId = 0;
  bool isLocked = false;

 private:
  void SetLocked(bool locked);

  Handle<Image> imgIcon;
  Handle<Node> objSelect;
  Handle<Node> objLock;
  Handle<Node> imgInfo;
  Handle<Text> txtProgress;
};

}  // namespace ink
