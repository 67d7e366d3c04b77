/*
 * Shows the language rows, stores the chosen one and marks it.
 */
#include "gui/dialogs/PopupLanguage.h"

#include "gui/Languages.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Image.h"

namespace ink {

INK_COMPONENT(PopupLanguage);

void PopupLanguage::Load(TemplateReader& reader) {
  reader.BindAll("bgSelect", bgSelect);
  reader.Require("bgSelectCountry", bgSelectCountry);
  reader.Handler("OnSelectLang", &PopupLanguage::OnSelectLang);
  reader.Handler("Hide", &PopupLanguage::Hide);
}

void PopupLanguage::Show(Action callback) {
  _callback = std::move(callback);
  Highlight();
  SetActive(true);
}

void PopupLanguage::OnSelectLang(int id) {
  Languages::Choose(static_cast<size_t>(id));
  Highlight();
  Hide();
}

// Choosing a row and plain dismissal both end here, so the callback runs either way. It is cleared
// before it runs, so one Show leads to one call at most, and the popup is already inactive by
// then.
void PopupLanguage::Hide() {
  SetActive(false);
  if (const Action callback = std::exchange(_callback, {})) callback();
}

void PopupLanguage::Highlight() const {
  for (size_t row = 0; row < bgSelect.size(); ++row) {
    // Sprite 1 marks the stored row and sprite 0 the others, so the template must list at least
    // two.
    bgSelect[row]->SetSprite(bgSelectCountry.at(row == Languages::StoredRow() ? 1 : 0));
  }
}

}  // namespace ink
