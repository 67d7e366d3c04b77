#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class Button;
class Image;
class Portrait;
class Text;

/// A level on a chapter's path: its first opponent, its number and its stars. Attribute: `levelId`.
class SelectLevelNode : public Component {
 public:
  /// The lock follows `dif`; the stars show once the level is completed on Easy.
  void Show(int mapId, int dif);

  void Load(TemplateReader& reader) override;

  int levelId = 0;

 private:
  void ShowStars(const std::vector<Handle<Image>>& stars, int dif, int mapId) const;

  Handle<Button> btnNode;
  Handle<Portrait> imgIcon;
  Handle<Text> txtLevel;
  Handle<Node> objReward;
  Handle<Node> starRows_;
  std::vector<Handle<Image>> imgStars;
  std::vector<Handle<Image>> imgHardStars;
  int charId = -1;
};

}  // namespace ink
