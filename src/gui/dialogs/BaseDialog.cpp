/*
 * Reads the attributes that dialogs share, and runs their close callbacks when the node is
 * deactivated.
 */
#include "gui/dialogs/BaseDialog.h"

#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/SafeArea.h"

namespace ink {

void BaseDialog::Load(TemplateReader& reader) {
  reader.Read("isSkipDevice", isSkipDevice);
  Node* contentRect = GetNode().Find("Content");
  if (reader.Get("useSafeArea", false) && contentRect) SafeArea::Fit(*contentRect);
  reader.Handler("OnBack", [] {
    PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide();
  });
}

void BaseDialog::OnDisable() {
  isShow = false;
  // The list is emptied first, so a callback added meanwhile waits for the next closing.
  for (const Action& callback : std::exchange(onClose, {})) Guarded(TypeName(), callback);
}

}  // namespace ink
