/*
 * Shows the notice of a newly opened mode and holds the scene change until the player presses
 * fight.
 */
#include "shell/menu/PopupUnlockNewFeature.h"

#include <utility>

#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"
#include "platform/scene/TemplateReader.h"

namespace ink {

INK_COMPONENT(PopupUnlockNewFeature);

void PopupUnlockNewFeature::Announce(DialogIndex notice, Action changeScene) {
  DialogManager::Show(notice);
  // Setup empties ChangeScene, so the action goes in after Show; if another dialog is current, it
  // is dropped.
  if (auto* shown = dynamic_cast<PopupUnlockNewFeature*>(DialogManager::CurrentDialog())) {
    shown->ChangeScene = std::move(changeScene);
  }
}

void PopupUnlockNewFeature::Load(TemplateReader& reader) {
  BaseDialog::Load(reader);
  reader.Handler("OnFight", &PopupUnlockNewFeature::OnFight);
}

void PopupUnlockNewFeature::OnFight() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::HideAndRun(this, std::exchange(ChangeScene, {}));
}

}  // namespace ink
