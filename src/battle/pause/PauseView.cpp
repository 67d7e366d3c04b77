#include "battle/InGameManager.h"
#include "battle/Outcome.h"
#include "gui/Sounds.h"
#include "gui/views/ViewManager.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateReader.h"
#include "services/ads/AdsManager.h"

namespace ink {
namespace {

/// Holds the fight, and offers to resume it, to explain the controls or to give it up.
class PauseView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Handler("OnResume", &PauseView::OnResume);
    reader.Handler("OnHelp", &PauseView::OnHelp);
    reader.Handler("OnExit", &PauseView::OnExit);
  }

  void PreWalkIn() override {
    hasChosen_ = false;
    if (InGameManager* battle = InGameManager::Existing()) battle->OnPause();
    AdsManager::I().ShowIS("PauseView");
    View::PreWalkIn();
  }

  void OnBack() override { OnResume(); }

 private:
  /// The buttons stay within reach for a few frames after a choice; only the first counts.
  bool Choose() { return !std::exchange(hasChosen_, true); }

  void OnResume() {
    if (!Choose()) return;
    InGameManager* battle = InGameManager::Existing();
    if (battle) battle->OnResume();
    ViewManager::BackEmptyWithView(battle ? ViewIndex::EmptyView : ViewIndex::MenuView);
  }

  void OnHelp() {
    if (Choose()) ViewManager::SwitchView(ViewIndex::HelpView);
  }

  void OnExit() {
    if (!Choose()) return;
    Time::SetScale(1);
    Outcome::Forfeit();
  }

  bool hasChosen_ = false;
};

/// Explains the touch controls and the keys.
class HelpView : public View {
 public:
  void Load(TemplateReader& reader) override {
    View::Load(reader);
    reader.Handler("OnClose", &HelpView::OnClose);
  }

  void OnBack() override { OnClose(); }

 private:
  void OnClose() {
    if (ViewManager::CurrentIndex() != viewID) return;
    PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchPrevious();
  }
};

}  // namespace

INK_COMPONENT(PauseView);
INK_COMPONENT(HelpView);

}  // namespace ink
