#include "battle/InGameManager.h"
#include "battle/match/GameManager.h"
#include "gui/Popup.h"
#include "platform/scene/TemplateReader.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// Asks whether to leave a ladder fight, which cannot be paused and goes on meanwhile.
class PopupPausePVP : public Popup {
 public:
  void Load(TemplateReader& reader) override {
    reader.Handler("OnYes", OnYes);
    reader.Handler("OnNo", [this] { GetNode().Destroy(); });
  }

 private:
  static void OnYes() {
    AdsManager::I().ShowIS("PauseViewPvP");
    GameManager::I().ClearToMenu(ViewIndex::PvpView);
    InGameManager::I().ChangeScene();
  }
};

}  // namespace

INK_COMPONENT(PopupPausePVP);

}  // namespace ink
