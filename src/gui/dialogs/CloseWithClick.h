#pragma once

#include "gui/Sounds.h"
#include "gui/dialogs/DialogManager.h"

namespace ink {

/// The handler of a button that only closes the top dialog.
inline void CloseWithClick() {
  PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

}  // namespace ink
