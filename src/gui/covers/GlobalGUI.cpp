/*
 * Plays button sounds from one subscription to the clicks of all buttons, and tells whether a
 * cover is on screen.
 */
#include "gui/covers/GlobalGUI.h"

#include "gui/Sounds.h"
#include "platform/base/Log.h"
#include "platform/scene/TemplateReader.h"
#include "platform/ui/Button.h"

namespace ink {

INK_COMPONENT(GlobalGUI);

void GlobalGUI::Load(TemplateReader& reader) {
  reader.Bind("loadBattle", loadBattle);
  reader.Bind("loadMainMenu", loadMainMenu);
  reader.Bind("loadUIView", loadUIView);
}

void GlobalGUI::OnCreate() {
  Button::AnyClicked().Subscribe(this, [](const Button& button) {
    // A button without a sound stays silent, while a name that MenuSoundIndex lacks is logged with
    // the button's path.
    if (const auto sound = ParseEnum<MenuSoundIndex>(button.sound)) {
      PlaySound(*sound);
    } else if (!button.sound.empty()) {
      Log::Error("The button {} names the unknown sound \"{}\"", button.GetNode().Path(), button.sound);
    }
  });
}

bool GlobalGUI::IsCovered() const {
  return loadBattle->IsRunning() || loadMainMenu->IsRunning() || loadUIView->IsRunning();
}

}  // namespace ink
