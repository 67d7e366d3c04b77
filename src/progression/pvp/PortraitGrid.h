#pragma once

#include <functional>
#include <span>

#include "core/heroes/FighterPortrait.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace ink {

class Template;

/// A grid of heroes' portraits to choose from, of which one is marked. The attribute `cell` names the
/// template of a cell, whose button calls "OnButtonClick".
class PortraitGrid : public Component {
 public:
  struct Choice {
    FighterPortrait portrait;
    /// Gives the cell its colour.
    Color tint;
    bool isSelected = false;
    bool isLocked = false;
  };

  void Show(std::span<const Choice> choices);

  void Load(TemplateReader& reader) override;

  /// Is given the index of the choice that was tapped.
  std::function<void(int)> onClick;

 private:
  const Template* cell_ = nullptr;
};

}  // namespace ink
