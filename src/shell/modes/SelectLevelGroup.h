#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ink {

class LineFXMap;
class SelectLevelNode;

/// One chapter's path of levels: the template "ui/Map/Map<chapter from 1>". Tapping a level selects it and
/// opens the pre-fight dialog. Attribute: `mapId`.
class SelectLevelGroup : public Component {
 public:
  /// Builds a chapter's path, hidden.
  static SelectLevelGroup& Create(int chapter, Node& parent);

  void Show(int dif);
  void Hide() const { SetActive(false); }

  /// The level to play next, which carries the marker; null when the chapter has none.
  Node* Target() const;

  void Load(TemplateReader& reader) override;

  /// The pre-fight dialog has opened for one of the levels.
  Event<> onSelected;

 private:
  void OnSelectLevel(int level);
  void OnHLTargetLevel() const;

  int mapId = 0;
  std::vector<Handle<SelectLevelNode>> levelNodes;
  Handle<LineFXMap> road_;
  Handle<Node> objTargetLevel;
  /// From a tap until its dialog closes.
  bool isSelected = false;
};

}  // namespace ink
