#pragma once

#include <vector>

#include "gui/Popup.h"

namespace ink {

class Image;

/// The language picker.
class PopupLanguage : public Popup {
 public:
  using Popup::Show;

  /// `callback` runs when the picker closes, with or without a choice.
  void Show(Action callback);
  void OnSelectLang(int id);
  void Hide();

  void Load(TemplateReader& reader) override;

 private:
  void Highlight() const;

  std::vector<Handle<Image>> bgSelect;
  std::vector<std::string> bgSelectCountry;
  Action _callback;
};

}  // namespace ink
