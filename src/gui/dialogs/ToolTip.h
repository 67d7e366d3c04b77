#pragma once

#include "gui/Popup.h"

namespace ink {

class Text;

/// A titled note above or below the item that was tapped, kept inside the screen.
class ToolTip : public Popup {
 public:
  using Popup::Show;

  /// `hide` runs when it closes by a tap, or after `hideTime` seconds if that is above zero.
  void Show(Vec2 pos, std::string_view title, std::string_view info, Action hide, float hideTime);
  void OnClose();

  void Load(TemplateReader& reader) override;

 private:
  Handle<Node> rtfToolTip;
  Handle<Node> rtfBg;
  Handle<Text> txtTitle;
  Handle<Text> txtInfo;
  Action onHide;
};

}  // namespace ink
