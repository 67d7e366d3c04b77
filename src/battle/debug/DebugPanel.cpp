/*
 * Connects the debug panel's buttons to `VexoOptions`. The template's handlers call the `On`
 * methods, which change the shared options and then write them back to the two texts through
 * `ShowSettings`. The panel holds no copy of the values.
 */
#include "battle/debug/VexoOptions.h"
#include "core/LaunchSwitches.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

/// A tab at the foot of every screen that opens the developers' options. Without `--debug-options` it takes
/// itself away.
class DebugPanel : public Component {
 public:
  void Load(TemplateReader& reader) override {
    reader.Bind("panel", panel_);
    reader.Bind("txtUnlockToLevel", unlockToLevel_);
    reader.Bind("txtTowerIdCard", towerIdCard_);
    reader.Handler("OnToggleDebug", &DebugPanel::OnToggle);
    reader.Handler("OnDebugAction", &DebugPanel::OnAction);
    reader.Handler("OnStepUnlockToLevel", &DebugPanel::OnStepUnlockToLevel);
    reader.Handler("OnStepTowerIdCard", &DebugPanel::OnStepTowerIdCard);
  }

 private:
  void OnCreate() override {
    // Decided once, at creation, so the switch must be set before the panel is made.
    if (!LaunchSwitches::Current().debugOptions) GetNode().Destroy();
  }

  void OnToggle() {
    panel_->SetActive(!panel_->ActiveSelf());
    // Refreshed on each toggle because the options may have changed elsewhere while the panel was
    // closed.
    ShowSettings();
  }

  void OnAction(const std::string& name) {
    // Closed before the action runs, so the panel is out of the way of what it sets off.
    panel_->SetActive(false);
    VexoOptions::Run(name);
  }

  void OnStepUnlockToLevel(int step) {
    VexoOptions& options = VexoOptions::Current();
    // Stops at 0: from 10, a step of -20 gives 0, not -10.
    options.SetUnlockToLevel(std::max(options.UnlockToLevel() + step, 0));
    ShowSettings();
  }

  void OnStepTowerIdCard(int step) {
    int& card = VexoOptions::Current().TowerIdCard;
    card = std::max(card + step, 0);
    ShowSettings();
  }

  void ShowSettings() const {
    unlockToLevel_->SetNumber(VexoOptions::Current().UnlockToLevel());
    towerIdCard_->SetNumber(VexoOptions::Current().TowerIdCard);
  }

  Handle<Node> panel_;
  Handle<Text> unlockToLevel_;
  Handle<Text> towerIdCard_;
};

}  // namespace

INK_COMPONENT(DebugPanel);

}  // namespace ink
