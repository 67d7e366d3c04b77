#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"

namespace ink {
namespace {

/// The credits. They lead back to the screen they were opened from, or to the menu when that was a fight's
/// blank screen.
class CreditView : public View {
  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(ViewIndex::MenuView); });
  }
};

}  // namespace

INK_COMPONENT(CreditView);

}  // namespace ink
