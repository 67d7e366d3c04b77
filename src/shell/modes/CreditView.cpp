#include "gui/Sounds.h"
#include "gui/covers/GlobalGUI.h"
#include "gui/views/ViewManager.h"

namespace ink {
namespace {

/// The credits.
class CreditView : public View {
  void OnBack() override {
    PlaySound(MenuSoundIndex::BACK);
    GlobalGUI::I().loadUIView->StartoadView([] { ViewManager::SwitchPrevious(); });
  }
};

}  // namespace

INK_COMPONENT(CreditView);

}  // namespace ink
