/*
 * Shows a title and closes it after five seconds of unscaled time, through the same method that a
 * tap calls.
 */
#include "gui/dialogs/WarningDialog.h"

#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {

INK_COMPONENT(WarningDialog);

void WarningDialog::Load(TemplateReader& reader) {
  reader.Bind("txtTile", txtTile);
  reader.Handler("OnClickClose", &WarningDialog::OnClickClose);
}

void WarningDialog::OnShow(std::string_view title) {
  txtTile->SetText(title);
  SetActive(true);
  StartRoutine(CloseLater());
}

Routine WarningDialog::CloseLater() {
  co_await UnscaledSeconds(5);
  OnClickClose();
}

}  // namespace ink
