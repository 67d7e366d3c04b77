#pragma once

#include "gui/Popup.h"

namespace ink {

class Text;

/// A toast that goes away by itself, or at a tap.
class WarningDialog : public Popup {
 public:
  void OnShow(std::string_view title);
  void OnClickClose() { SetActive(false); }

  void Load(TemplateReader& reader) override;

 private:
  Routine CloseLater();

  Handle<Text> txtTile;
};

}  // namespace ink
